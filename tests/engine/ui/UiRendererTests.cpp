/*
 * Checks what the UI pass sends to the render device: the order of canvases and elements, tints
 * and group alpha, the rects of images and slider fills, and clipping by a scroll view. The tests
 * build a small hierarchy with the UiFixture helpers, run a frame and read back the headless
 * device's draw lists. Sprites carry the name of their element, so an order of drawing can be
 * compared as a list of names.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/render/WorldRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRenderer.h"

namespace UiTests {
namespace {

using Engine::Rect;
using Engine::Vector2;

constexpr float Tolerance = 1e-3f;

// The region size matters only where the proportions or the fill of a sprite are tested; elsewhere
// the square default will do.
Engine::SpriteRef Named(const std::string& name, Vector2 size = {10.0f, 10.0f})
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    sprite->region = {0.0f, 0.0f, size.x, size.y};
    return sprite;
}

// Gives the image a sprite named after its object. An image without one would be recorded as a
// plain rect and be absent from DrawnNames.
Engine::Image& Drawn(const std::string& name, Engine::GameObject& parent, Vector2 size = {100.0f, 100.0f},
                     Vector2 position = {})
{
    auto& image = UiFixture::MakeImage(name, parent, size, position);
    image.SetSprite(Named(name));
    return image;
}

std::vector<std::string> DrawnNames(const Engine::HeadlessRenderDevice& device)
{
    std::vector<std::string> names;
    for (const auto& draw : device.Sprites()) {
        names.push_back(draw.spriteName);
    }
    return names;
}

void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.width, expected.width, Tolerance);
    EXPECT_NEAR(actual.height, expected.height, Tolerance);
}

// The front canvas is created first, so creation order alone would fail here. A child is drawn
// right after its parent and before the parent's next sibling, which puts B2 ahead of B3.
TEST_F(UiFixture, DrawsCanvasesBySortingOrderAndElementsInHierarchyOrder)
{
    auto& front = MakeCanvas("Front", 2).Object();
    Drawn("F1", front);
    auto& back = MakeCanvas("Back", 1).Object();
    auto& parent = Drawn("B1", back);
    Drawn("B2", parent.Object());
    Drawn("B3", back);
    Drawn("Inactive", back).Object().SetActive(false);
    Drawn("Disabled", back).SetEnabled(false);
    auto& hidden = MakeRect("Hidden", back, {100.0f, 100.0f});
    Drawn("UnderInactive", hidden.Object());
    hidden.Object().SetActive(false);
    Frame();
    EXPECT_EQ(DrawnNames(*device), (std::vector<std::string>{"B1", "B2", "B3", "F1"}));
}

// Switching the older canvas off and on must not move it behind the newer one, though both have
// sorting order 1.
TEST_F(UiFixture, CanvasesOfOneSortingOrderKeepTheirCreationOrderThroughDisabling)
{
    auto& older = MakeCanvas("Older", 1);
    Drawn("O", older.Object());
    auto& newer = MakeCanvas("Newer", 1);
    Drawn("N", newer.Object());
    Drawn("L", MakeCanvas("Lower", 0).Object());
    older.SetEnabled(false);
    Frame();
    EXPECT_EQ(DrawnNames(*device), (std::vector<std::string>{"L", "N"}));
    older.SetEnabled(true);
    Frame();
    EXPECT_EQ(DrawnNames(*device), (std::vector<std::string>{"L", "O", "N"}));
}

TEST_F(UiFixture, DrawsAfterTheWorldPass)
{
    Engine::WorldRenderer::Install(runtime);
    Drawn("Overlay", MakeCanvas().Object());
    // Steps without Frame, so the test begins no frame itself; the overlay must still be in the
    // draw list once both passes have run.
    runtime.Step();
    EXPECT_EQ(DrawnNames(*device), std::vector<std::string>{"Overlay"});
}

TEST_F(UiFixture, InstallingAgainMovesThePassBehindALaterWorldPass)
{
    Drawn("Overlay", MakeCanvas().Object());
    Engine::WorldRenderer::Install(runtime);
    // The world pass was installed after the UI pass, and this second installation puts the UI
    // last again. The single "Overlay" expected below also shows that the pass does not run twice.
    Engine::UiRenderer::Install(runtime);
    runtime.Step();
    EXPECT_EQ(DrawnNames(*device), std::vector<std::string>{"Overlay"});
}

TEST_F(UiFixture, GroupAlphaMultipliesDownTheTree)
{
    auto& canvas = MakeCanvas().Object();
    auto& panel = MakeRect("Panel", canvas, {400.0f, 400.0f});
    panel.Object().AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
    auto& inner = MakeRect("Inner", panel.Object(), {400.0f, 400.0f});
    auto& innerGroup = inner.Object().AddComponent<Engine::CanvasGroup>();
    innerGroup.alpha = 0.5f;
    auto& image = Drawn("Image", inner.Object());
    // Alpha ends up as 0.5 x 0.5 x 0.8 = 0.2, while the groups leave the green of 0.5 alone.
    image.SetColor({1.0f, 0.5f, 1.0f, 0.8f});
    Frame();
    ASSERT_EQ(device->Sprites().size(), 1u);
    EXPECT_FLOAT_EQ(device->Sprites()[0].tint.a, 0.2f);
    EXPECT_FLOAT_EQ(device->Sprites()[0].tint.g, 0.5f);

    innerGroup.alpha = 0.0f;
    Frame();
    EXPECT_TRUE(device->Sprites().empty()) << "a fully transparent element is not drawn";
}

TEST_F(UiFixture, ButtonTintsItsTargetByItsState)
{
    auto& canvas = MakeCanvas().Object();
    auto& image = Drawn("Face", canvas);
    image.SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    // The button tints the image on its own object without being given a target.
    auto& button = image.Object().AddComponent<Engine::Button>();
    button.disabledColor = {1.0f, 1.0f, 1.0f, 0.5f};
    Frame();
    EXPECT_EQ(device->Sprites()[0].tint, (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));

    // The disabled tint is multiplied into the image's colour: 1.0 x 0.5 gives the alpha of 0.5,
    // and the other channels keep their value.
    button.SetInteractable(false);
    Frame();
    EXPECT_EQ(device->Sprites()[0].tint, (Engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f})) << "the tint leaves the colour set by code";
}

TEST_F(UiFixture, ImageWithoutSpriteFillsItsRect)
{
    auto& canvas = MakeCanvas().Object();
    // The centre lies at (820, 1530), so the rect spans x 720 to 920 and y 1480 to 1580, which
    // puts its top at 2960 - 1580 on the device.
    MakeImage("Plain", canvas, {200.0f, 100.0f}, {100.0f, 50.0f}).SetColor(Engine::Color::Red());
    Frame();
    ASSERT_EQ(device->Rects().size(), 1u);
    ExpectRect(device->Rects()[0].destination, {720.0f, 2960.0f - 1580.0f, 200.0f, 100.0f});
    EXPECT_EQ(device->Rects()[0].color, Engine::Color::Red());
}

TEST_F(UiFixture, PreserveAspectFitsTheSpriteAtThePivot)
{
    auto& canvas = MakeCanvas().Object();
    auto& image = MakeImage("Wide", canvas, {200.0f, 200.0f});
    image.SetSprite(Named("Wide", {100.0f, 50.0f}));
    image.preserveAspect = true;
    Frame();
    // The 100 x 50 sprite grows to 200 x 100 and is centred in the square, spanning y 1430 to
    // 1530.
    ExpectRect(device->Sprites()[0].destination, {620.0f, 2960.0f - 1530.0f, 200.0f, 100.0f});

    // The pivot stays at y 1480, so the rect itself moves up to span 1480 to 1680, and the sprite
    // now stands on its lower edge.
    image.GetComponent<Engine::RectTransform>()->pivot = {0.5f, 0.0f};
    Frame();
    ExpectRect(device->Sprites()[0].destination, {620.0f, 2960.0f - 1580.0f, 200.0f, 100.0f});
}

TEST_F(UiFixture, SliderFillFollowsTheNormalizedValue)
{
    auto& canvas = MakeCanvas().Object();
    auto& bar = MakeRect("Bar", canvas, {400.0f, 40.0f});
    auto& slider = bar.Object().AddComponent<Engine::Slider>();
    auto& fill = Drawn("Fill", bar.Object(), {400.0f, 40.0f});
    fill.SetSprite(Named("Fill", {80.0f, 8.0f}));
    slider.fill = &fill;
    slider.maxValue = 8.0f;
    slider.SetValue(2.0f);
    Frame();
    // A value of 2 out of 8 fills a quarter of the bar: 400 / 4 = 100 pixels from its left edge at
    // 520.
    ExpectRect(device->Sprites()[0].destination, {520.0f, 2960.0f - 1500.0f, 100.0f, 40.0f});

    // SetValue holds the value to the range at once, whereas the lowered maximum below is a plain
    // field and is checked after a frame.
    slider.SetValue(20.0f);
    EXPECT_EQ(slider.Value(), 8.0f);
    slider.maxValue = 4.0f;
    Frame();
    EXPECT_EQ(slider.Value(), 4.0f) << "a lowered maximum holds the value";
    EXPECT_FLOAT_EQ(fill.fillAmount, 1.0f);

    // An empty fill is left out of the draw list instead of being drawn with zero width.
    slider.SetValue(0.0f);
    Frame();
    EXPECT_TRUE(device->Sprites().empty());
}

TEST_F(UiFixture, SliderWithAnEmptyRangeStaysAtItsMinimum)
{
    auto& slider = MakeRect("Bar", MakeCanvas().Object(), {400.0f, 40.0f}).Object().AddComponent<Engine::Slider>();
    // The minimum lies above the maximum. The value settles at the minimum, and the normalized
    // value is 0 instead of a quotient by the negative range.
    slider.minValue = 3.0f;
    slider.maxValue = 1.0f;
    slider.SetValue(2.0f);
    EXPECT_EQ(slider.Value(), 3.0f);
    EXPECT_EQ(slider.NormalizedValue(), 0.0f);
}

TEST_F(UiFixture, ScrollViewportSkipsWhatLiesOutsideIt)
{
    auto& canvas = MakeCanvas().Object();
    auto& view = MakeRect("View", canvas, {400.0f, 400.0f});
    auto& scroll = view.Object().AddComponent<Engine::ScrollView>();
    auto& content = MakeRect("Content", view.Object(), {400.0f, 1200.0f});
    scroll.content = &content;
    // The view spans y 1280 to 1680. "Visible" lies at 1530 to 1630, inside it, and "Below" at 930
    // to 1030, outside it. "Outside" has the same place as "Below" but hangs on the canvas, so the
    // view does not affect it.
    Drawn("Visible", content.Object(), {100.0f, 100.0f}, {0.0f, 100.0f});
    Drawn("Below", content.Object(), {100.0f, 100.0f}, {0.0f, -500.0f});
    Drawn("Outside", canvas, {100.0f, 100.0f}, {0.0f, -500.0f});
    Frame();
    EXPECT_EQ(DrawnNames(*device), (std::vector<std::string>{"Visible", "Outside"}));
    EXPECT_EQ(device->ClipRect(), std::nullopt) << "the clip is lifted after the list";
}

}
}
