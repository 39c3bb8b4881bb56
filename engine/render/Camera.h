#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

// An orthographic camera looking along +z at the world. Its position is the centre of the view and
// orthographicSize half the view's height in world units; the width follows the screen's aspect ratio.
// Screen points are pixels from the bottom-left corner; viewport points run from (0, 0) to (1, 1) with z
// the depth in front of the camera. The camera's own rotation is not applied.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    Color backgroundColor{0.2f, 0.3f, 0.2f, 1.0f};

    // The first enabled camera tagged as main, else the first camera found. The answer is kept until a
    // camera is enabled, disabled or destroyed; isMain is read then, so set it before enabling the camera.
    [[nodiscard]] static Camera* Main();
    bool isMain = true;

    Camera() = default;
    ~Camera() override;

    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;
    [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 worldPoint) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector2 screenPoint) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector2 screenPoint) const;
    [[nodiscard]] Vector2 ViewportToScreenPoint(Vector3 viewportPoint) const;
    // Screen width over height; 0 while the screen has no area (a minimised window).
    [[nodiscard]] static float Aspect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}
