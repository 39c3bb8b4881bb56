/*
 * Checks the camera's conversions between screen pixels, viewport fractions and world points, and
 * which camera counts as the main one. One table of screens drives the conversions there and back
 * as well as the rays, and it includes screens without area, where results must stay finite. The
 * tests have a runtime alive before they make a camera, and set the screen size before they
 * convert anything. The tests of the main camera take one scene through several changes, so their
 * steps depend on order.
 */
#include "RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

constexpr float Tolerance = 1e-3f;

// Leaves isMain at its default, and the main camera tests count on that being true. Takes no
// runtime, so the caller must have one alive.
Camera& MakeCamera(Vector3 position, float orthographicSize, std::string name = "Camera")
{
    auto& object = GameObject::Create(std::move(name));
    object.GetTransform().SetPosition(position);
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = orthographicSize;
    return camera;
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& context)
{
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << context;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << context;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << context;
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
    Vector3 cameraPosition;
    float orthographicSize;
    Vector2 screenPoint;
    // A screen point maps to the camera's own depth, so z is the camera's. For the moved camera, x
    // = 360 of 1440 is half a half-width left of the centre: 2 - 3 * 1440 / 2960. y = 2220 of 2960
    // is half a half-height above it: -3 + 3 = 0.
    Vector3 expectedWorld;
};

// Half the view's width is orthographicSize * width / height; a screen without area maps to the camera.
const ScreenCase ScreenCases[] = {
    {"phone centre", 1080, 2220, {0, 0, -10}, 5, {540, 1110}, {0, 0, -10}},
    {"phone bottom-left", 1080, 2220, {0, 0, -10}, 5, {0, 0}, {-5.0f * 1080 / 2220, -5, -10}},
    {"phone top-right", 1080, 2220, {0, 0, -10}, 5, {1080, 2220}, {5.0f * 1080 / 2220, 5, -10}},
    {"reference, moved camera", 1440, 2960, {2, -3, -10}, 6, {360, 2220}, {2 - 3.0f * 1440 / 2960, 0, -10}},
    {"landscape", 1920, 1080, {0, 1, -5}, 4, {1920, 540}, {4.0f * 1920 / 1080, 1, -5}},
    {"minimised", 0, 0, {3, 4, -10}, 5, {100, 200}, {3, 4, -10}},
    {"no width", 0, 2220, {3, 4, -10}, 5, {100, 200}, {3, 4, -10}},
    {"no height", 1080, 0, {3, 4, -10}, 5, {100, 200}, {3, 4, -10}},
};

class CameraTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    Engine::Runtime runtime;
};

TEST_P(CameraTest, ScreenAndWorldPointsMapBothWays)
{
    const ScreenCase& c = GetParam();
    RenderTests::ScreenSizeScope screen(c.width, c.height);
    Camera& camera = MakeCamera(c.cameraPosition, c.orthographicSize);

    const Vector3 world = camera.ScreenToWorldPoint(c.screenPoint);
    ExpectNear(world, c.expectedWorld, c.name);

    const Vector2 back = camera.WorldToScreenPoint(world);
    // Asked of all rows: dividing by a screen side of 0 would give infinity or NaN.
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y)) << c.name;
    const Vector3 viewport = camera.WorldToViewportPoint(world);
    EXPECT_TRUE(std::isfinite(viewport.x) && std::isfinite(viewport.y)) << c.name;
    // Without area all screen points fall on the camera's position, so the way back cannot recover
    // the one it started from.
    if (c.width > 0 && c.height > 0) {
        EXPECT_NEAR(back.x, c.screenPoint.x, 0.05f) << c.name;
        EXPECT_NEAR(back.y, c.screenPoint.y, 0.05f) << c.name;
        // The viewport point carries the depth in z, which is what lets it lead back to the full
        // world point.
        ExpectNear(camera.ViewportToWorldPoint(viewport), world, c.name);
    }
}

TEST_P(CameraTest, RayThroughAScreenPointMeetsTheBattlefieldUnderIt)
{
    const ScreenCase& c = GetParam();
    RenderTests::ScreenSizeScope screen(c.width, c.height);
    Camera& camera = MakeCamera(c.cameraPosition, c.orthographicSize);

    const Engine::Ray ray = camera.ScreenPointToRay(c.screenPoint);
    // The battlefield is the plane z = 0 and the cameras stand at negative z, so the ray must head
    // towards positive z. This also keeps the division below from dividing by zero.
    ASSERT_GT(ray.direction.z, 0.0f) << c.name;
    // Solves origin.z + distance * direction.z = 0. An origin at z = -10 with a direction of z = 1
    // gives 10.
    const float distance = -ray.origin.z / ray.direction.z;
    EXPECT_GT(distance, 0.0f) << c.name;
    const Vector3 hit = ray.origin + ray.direction * distance;
    ExpectNear(hit, {c.expectedWorld.x, c.expectedWorld.y, 0.0f}, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraTest, ::testing::ValuesIn(ScreenCases), [](const ::testing::TestParamInfo<ScreenCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so "phone
        // bottom-left" becomes "phone_bottom_left". Row names must still differ after that.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(CameraViewportTest, ViewportCornersAtADepthAreTheViewsCorners)
{
    Engine::Runtime runtime;
    // Half the width in view is 5 * 1000 / 2000 = 2.5 units, the offset used for the corners.
    RenderTests::ScreenSizeScope screen(1000, 2000);
    Camera& camera = MakeCamera({1, 2, -10}, 5);

    ExpectNear(camera.ViewportToWorldPoint({0, 0, camera.nearClipPlane}), {1 - 2.5f, 2 - 5, -10 + camera.nearClipPlane},
        "lower-left");
    ExpectNear(camera.ViewportToWorldPoint({1, 1, camera.nearClipPlane}), {1 + 2.5f, 2 + 5, -10 + camera.nearClipPlane},
        "upper-right");
    // Depth is the distance in front of the camera: negative behind it.
    EXPECT_NEAR(camera.WorldToViewportPoint({1, 2, 0}).z, 10.0f, Tolerance);
    EXPECT_NEAR(camera.WorldToViewportPoint({1, 2, -12}).z, -2.0f, Tolerance);
    ExpectNear(camera.ScreenToViewportPoint({250, 1500}), {0.25f, 0.75f, 0}, "screen to viewport");
    const Vector2 screenPoint = camera.ViewportToScreenPoint({0.25f, 0.75f, 3});
    EXPECT_NEAR(screenPoint.x, 250.0f, Tolerance);
    EXPECT_NEAR(screenPoint.y, 1500.0f, Tolerance);
}

TEST(CameraViewportTest, MinimisedScreenGivesTheViewCentre)
{
    Engine::Runtime runtime;
    RenderTests::ScreenSizeScope screen(0, 0);
    Camera& camera = MakeCamera({1, 2, -10}, 5);

    EXPECT_EQ(Camera::Aspect(), 0.0f);
    // The point's x and y no longer matter and give the centre, but its depth is still measured: 0
    // - (-10) = 10.
    ExpectNear(camera.WorldToViewportPoint({7, 8, 0}), {0.5f, 0.5f, 10}, "world to viewport");
    ExpectNear(camera.ViewportToWorldPoint({0, 1, 0.3f}), {1, 2, -9.7f}, "viewport to world");
}

TEST(CameraMainTest, PrefersTheEnabledMainCameraElseTheFirstEnabled)
{
    Engine::Runtime runtime;
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera& side = MakeCamera({}, 5, "Side");
    side.isMain = false;
    Camera& disabledMain = MakeCamera({}, 5, "Disabled main");
    disabledMain.SetEnabled(false);
    // The disabled camera is passed over although it is marked as main, and the unmarked one
    // stands in.
    EXPECT_EQ(Camera::Main(), &side);

    Camera& main = MakeCamera({}, 5, "Main");
    EXPECT_EQ(Camera::Main(), &main);

    // Switching off the whole object takes its camera out just as disabling the component does.
    main.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &side);
}

TEST(CameraMainTest, FollowsCamerasBeingDisabledEnabledAndDestroyed)
{
    Engine::Runtime runtime;
    Camera& first = MakeCamera({}, 5, "First");
    Camera& second = MakeCamera({}, 5, "Second");
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    second.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &second);

    first.SetEnabled(true);
    // The first camera wins again although it was enabled last, so the order of enabling does not
    // decide.
    EXPECT_EQ(Camera::Main(), &first);
    Engine::Destroy(&first.Object());
    // The destroyed object is given a step to go away before the main camera is asked for again.
    runtime.Step();
    EXPECT_EQ(Camera::Main(), &second);
}

}
