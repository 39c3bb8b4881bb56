/*
 * Checks how a bar turns into sprite draws by stepping a runtime whose render device is the
 * headless one and reading back what that device recorded. The fixture fixes the screen and the
 * camera, so world units become pixels by one constant factor, and the tests work out their
 * expected places with it. A bar's changes are looked at after a step, since that is when the
 * frame is drawn. The background is expected first in the list and the fill second.
 */
#include "RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessRenderDevice.h"
#include "engine/render/BarRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using Engine::BarRenderer;
using Engine::Color;
using Engine::GameObject;
using Engine::HeadlessRenderDevice;
using Engine::Vector2;
using Engine::Vector3;

// 1080 x 2220 output, camera at the origin showing 10 world units of height: 222 pixels per unit.
constexpr float PixelsPerUnit = 222.0f;
// Half of 1080 and half of 2220: the pixel under the world origin, as the camera stands at x = y =
// 0.
constexpr Vector2 ScreenCentre{540.0f, 1110.0f};

Vector2 PixelCentre(const HeadlessRenderDevice::SpriteDraw& draw)
{
    // The destination is given by its corner and size and is not turned with the draw's rotation,
    // so the centre is what a rotated bar can be compared by.
    return {draw.destination.x + draw.destination.width * 0.5f, draw.destination.y + draw.destination.height * 0.5f};
}

// World y grows upwards and pixel y downwards, hence the minus. World (3, 2) gives (540 + 666,
// 1110 - 444) = (1206, 666).
Vector2 ToPixels(Vector2 world) { return {ScreenCentre.x + world.x * PixelsPerUnit, ScreenCentre.y - world.y * PixelsPerUnit}; }

class BarRendererTest : public ::testing::Test {
protected:
    BarRendererTest()
    {
        runtime.SetService<Engine::RenderDevice>(device);
        Engine::WorldRenderer::Install(runtime);
        auto& cameraObject = GameObject::Create("Main Camera");
        // The camera keeps its default orthographic size. The expected pixels hold as long as that
        // is 5, half of the 10 units in view.
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Engine::Camera>();
    }

    // Gives the bar a known size and colours; the expected widths and tints below follow from
    // these numbers. Fill and opacity are left to the test.
    BarRenderer& AddBar(GameObject& object)
    {
        auto& bar = object.AddComponent<BarRenderer>();
        bar.SetSize({1.0f, 0.2f});
        bar.SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.5f});
        bar.SetFillColor({0.0f, 1.0f, 0.0f, 1.0f});
        return bar;
    }

    // Declared before the runtime, so the screen has its size when the runtime is built and gets
    // the old one back after the runtime is gone.
    RenderTests::ScreenSizeScope screen{1080, 2220};
    Engine::Runtime runtime;
    std::shared_ptr<HeadlessRenderDevice> device = std::make_shared<HeadlessRenderDevice>();
};

TEST(BarRendererValues, FillAndOpacityAreClampedToTheUnitRange)
{
    struct Case {
        float given;
        float kept;
    };
    // NaN needs its own row because it compares false with both bounds: it has to come out as 0,
    // while infinity is held at 1.
    const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    Engine::Runtime runtime;
    auto& bar = GameObject::Create("bar").AddComponent<BarRenderer>();
    for (const Case& c : cases) {
        bar.SetFill(c.given);
        bar.SetOpacity(c.given);
        EXPECT_EQ(bar.Fill(), c.kept) << c.given;
        EXPECT_EQ(bar.Opacity(), c.kept) << c.given;
    }
}

TEST_F(BarRendererTest, DrawsTheBackgroundThenTheFillFromTheLeftEnd)
{
    auto& bar = AddBar(GameObject::Create("unit"));
    bar.SetFill(0.25f);
    bar.SetOpacity(0.5f);

    runtime.Step();

    // An assert, as the indexing below would run past the end of a shorter list.
    ASSERT_EQ(device->Sprites().size(), 2u);
    const auto& background = device->Sprites()[0];
    const auto& fill = device->Sprites()[1];
    EXPECT_NEAR(background.destination.width, PixelsPerUnit, 0.01f);
    EXPECT_NEAR(background.destination.height, 0.2f * PixelsPerUnit, 0.01f);
    EXPECT_NEAR(PixelCentre(background).x, ScreenCentre.x, 0.01f);
    // Opacity multiplies the colour's alpha: 0.5 * 0.5 = 0.25 here and 1 * 0.5 = 0.5 for the fill.
    // Both are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(background.tint, (Color{0.0f, 0.0f, 0.0f, 0.25f}));
    EXPECT_NEAR(fill.destination.width, 0.25f * PixelsPerUnit, 0.01f);
    // The fill's left edge is the bar's.
    EXPECT_NEAR(fill.destination.x, background.destination.x, 0.01f);
    EXPECT_EQ(fill.tint, (Color{0.0f, 1.0f, 0.0f, 0.5f}));
}

TEST_F(BarRendererTest, FollowsItsParentsRotationAndScale)
{
    auto& unit = GameObject::Create("unit");
    unit.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    auto& barObject = GameObject::Create("bar", &unit.GetTransform());
    barObject.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    auto& bar = AddBar(barObject);
    bar.SetFill(0.5f);
    unit.GetTransform().SetRotation(90.0f);
    unit.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});

    runtime.Step();

    ASSERT_EQ(device->Sprites().size(), 2u);
    const auto& background = device->Sprites()[0];
    const auto& fill = device->Sprites()[1];
    // Turned a quarter counter-clockwise, the child's (0, -1) lies two units (the scale) to the right.
    const Vector2 barCentre = ToPixels({3.0f, 2.0f});
    EXPECT_NEAR(PixelCentre(background).x, barCentre.x, 0.01f);
    EXPECT_NEAR(PixelCentre(background).y, barCentre.y, 0.01f);
    EXPECT_FLOAT_EQ(background.rotationDegrees, 90.0f);
    EXPECT_NEAR(background.destination.width, 2.0f * PixelsPerUnit, 0.01f);
    // Width and height are not swapped by the quarter turn: 0.2 units doubled by the parent's
    // scale are 0.4 units, or 88.8 pixels.
    EXPECT_NEAR(background.destination.height, 0.4f * PixelsPerUnit, 0.01f);
    // The bar's left end points down once turned, so the half fill sits half a unit below the centre.
    const Vector2 fillCentre = ToPixels({3.0f, 1.5f});
    EXPECT_NEAR(PixelCentre(fill).x, fillCentre.x, 0.01f);
    EXPECT_NEAR(PixelCentre(fill).y, fillCentre.y, 0.01f);
    EXPECT_FLOAT_EQ(fill.rotationDegrees, 90.0f);
    // Half of a one unit bar, doubled by the scale, is one whole unit again.
    EXPECT_NEAR(fill.destination.width, PixelsPerUnit, 0.01f);
}

TEST_F(BarRendererTest, DrawsNothingInvisible)
{
    struct Case {
        const char* name;
        float fill;
        float opacity;
        Color background;
        std::size_t drawn;
    };
    const Case cases[] = {
        {"full", 1.0f, 1.0f, {0, 0, 0, 0.5f}, 2},
        {"empty: background only", 0.0f, 1.0f, {0, 0, 0, 0.5f}, 1},
        {"clear background: fill only", 1.0f, 1.0f, Color::Clear(), 1},
        {"faded out", 1.0f, 0.0f, {0, 0, 0, 0.5f}, 0},
    };
    // One bar serves all rows. Each row sets fill, opacity and background anew, so nothing carries
    // over from the row before.
    auto& bar = AddBar(GameObject::Create("unit"));
    for (const Case& c : cases) {
        bar.SetFill(c.fill);
        bar.SetOpacity(c.opacity);
        bar.SetBackgroundColor(c.background);
        runtime.Step();
        EXPECT_EQ(device->Sprites().size(), c.drawn) << c.name;
    }
}

}
