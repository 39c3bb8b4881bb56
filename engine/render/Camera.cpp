/*
 * Converts points between screen pixels, the 0 to 1 viewport and the world, and finds the main
 * camera. Screen and world conversions are chained through the viewport form, so the scaling by
 * the orthographic size is kept in one pair of inverse methods. The screen size is read anew on
 * each call, so a resized window counts at once. The main camera is held in a file-wide cache that
 * the lifecycle methods and the destructor clear.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"

#include <optional>

namespace Engine {
namespace {

struct ScreenSize {
    float width;
    float height;
};

// Without area (a minimised window) no point maps through the screen; callers then answer with the centre.
std::optional<ScreenSize> UsableScreen()
{
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return ScreenSize{static_cast<float>(width), static_cast<float>(height)};
}

// The main camera as last found, and the runtime it was found in; no runtime when it must be found again.
struct MainCamera {
    const Runtime* runtime = nullptr;
    Camera* camera = nullptr;
};
MainCamera g_mainCamera;

void ForgetMainCamera() { g_mainCamera = {}; }

// An enabled camera with isMain wins at once; otherwise the first enabled one met is used, or null
// if there is none.
Camera* FindMainCamera()
{
    Camera* fallback = nullptr;
    for (auto* camera : Runtime::Current().FindObjectsByType<Camera>()) {
        if (!camera->Enabled()) {
            continue;
        }
        if (camera->isMain) {
            return camera;
        }
        if (fallback == nullptr) {
            fallback = camera;
        }
    }
    return fallback;
}

}

// Clears the cache here too, so that it cannot keep a pointer to a destroyed camera.
Camera::~Camera() { ForgetMainCamera(); }

void Camera::Awake() { ForgetMainCamera(); }
void Camera::OnEnable() { ForgetMainCamera(); }
void Camera::OnDisable() { ForgetMainCamera(); }
void Camera::OnDestroy() { ForgetMainCamera(); }

Camera* Camera::Main()
{
    if (!Runtime::HasCurrent()) {
        return nullptr;
    }
    const Runtime& runtime = Runtime::Current();
    // The runtime decides whether the cache holds, not the camera pointer, so a search that found
    // nothing is also remembered until a lifecycle method clears it.
    if (g_mainCamera.runtime != &runtime) {
        g_mainCamera = {&runtime, FindMainCamera()};
    }
    return g_mainCamera.camera;
}

float Camera::Aspect()
{
    const auto screen = UsableScreen();
    // The 0 also tells the viewport conversions that there is no usable screen.
    return screen ? screen->width / screen->height : 0.0f;
}

Vector3 Camera::ScreenToViewportPoint(Vector2 screenPoint) const
{
    const auto screen = UsableScreen();
    if (!screen) {
        return {0.5f, 0.5f, 0.0f};
    }
    return {screenPoint.x / screen->width, screenPoint.y / screen->height, 0.0f};
}

Vector2 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const
{
    const auto screen = UsableScreen();
    if (!screen) {
        return {};
    }
    return {viewportPoint.x * screen->width, viewportPoint.y * screen->height};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const
{
    const Vector3 centre = GetTransform().Position();
    const float aspect = Aspect();
    if (aspect == 0.0f) {
        return {centre.x, centre.y, centre.z + viewportPoint.z};
    }
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect;
    // Maps 0 to 1 onto -1 to 1 around the centre. With orthographicSize 5 and aspect 2, halfWidth
    // is 10, so viewport x 0.75 lies 5 units right of the centre.
    return {centre.x + (viewportPoint.x * 2.0f - 1.0f) * halfWidth,
        centre.y + (viewportPoint.y * 2.0f - 1.0f) * halfHeight, centre.z + viewportPoint.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const
{
    const Vector3 centre = GetTransform().Position();
    const float aspect = Aspect();
    const float depth = worldPoint.z - centre.z;
    // Either condition would make a divisor below zero or negative; the depth needs no screen and
    // is still returned.
    if (aspect == 0.0f || orthographicSize <= 0.0f) {
        return {0.5f, 0.5f, depth};
    }
    const float viewHeight = orthographicSize * 2.0f;
    const float viewWidth = viewHeight * aspect;
    return {(worldPoint.x - centre.x) / viewWidth + 0.5f, (worldPoint.y - centre.y) / viewHeight + 0.5f, depth};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screenPoint) const
{
    if (!UsableScreen()) {
        return GetTransform().Position();
    }
    // The viewport point has z 0, so the result lies at the camera's own z.
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Vector2 Camera::WorldToScreenPoint(Vector3 worldPoint) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const
{
    Vector3 origin = ScreenToWorldPoint(screenPoint);
    // Starts the ray on the near plane: a camera at z -10 with nearClipPlane 0.3 gives -9.7.
    origin.z = GetTransform().Position().z + nearClipPlane;
    return {origin, {0.0f, 0.0f, 1.0f}};
}

}
