/*
 * Draws Text labels through the whole UI pass on a headless device and checks where their words
 * and sprites land, which textures are rendered and how long these stay cached. TextFixture builds
 * a label on a canvas, Frame runs one step, and the helpers then search the device's records by
 * name or text. Words appear among the sprite draws under their own text, while the list of texts
 * records only the rendering of textures. Expected positions are worked out in canvas coordinates,
 * where y grows upwards, and flipped with ScreenHeight.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextSpriteAsset.h"
#include "engine/ui/UiRenderer.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <functional>

namespace UiTests {
namespace {

using Engine::Rect;
using Engine::Vector2;

// At scale 1 a 100-pixel label renders each character 55 pixels wide and 117 high on the headless device.
constexpr float Advance = 55.0f;
// Advance and LineHeight hold for a font size of 100 at canvas scale 1; a test that changes either
// cannot use them.
constexpr float LineHeight = 117.0f;
constexpr float ScreenHeight = 2960.0f;

class TextFixture : public UiFixture {
protected:
    // Centres the label on the canvas. The returned reference lets a test change further settings
    // before the first frame lays the text out.
    Engine::Text& MakeText(const std::string& markup, Vector2 size, Engine::TextAlignment alignment)
    {
        auto& rect = MakeRect("Label", canvas, size);
        auto& text = rect.Object().AddComponent<Engine::Text>();
        text.fontSize = 100.0f;
        text.alignment = alignment;
        text.SetText(markup);
        return text;
    }

    // The proportions of the region decide how wide an inline sprite becomes at line height, and
    // the name is what DrawsNamed looks for.
    static Engine::SpriteRef MakeSprite(const std::string& name, float width, float height)
    {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = name;
        sprite->region = {0.0f, 0.0f, width, height};
        return sprite;
    }

    // Returns copies, so the result stays valid when the next frame replaces the device's draw
    // list.
    [[nodiscard]] std::vector<Engine::HeadlessRenderDevice::SpriteDraw> DrawsNamed(const std::string& name) const
    {
        std::vector<Engine::HeadlessRenderDevice::SpriteDraw> draws;
        std::copy_if(device->Sprites().begin(), device->Sprites().end(), std::back_inserter(draws),
                     [&name](const auto& draw) { return draw.spriteName == name; });
        return draws;
    }

    // Counts texture renders since the device was made, not draws: a label shown for two frames
    // from one texture still counts 1.
    [[nodiscard]] int RendersOf(const std::string& text) const
    {
        return static_cast<int>(std::count_if(device->Texts().begin(), device->Texts().end(),
                                              [&text](const auto& render) { return render.text == text; }));
    }

    [[nodiscard]] static std::size_t CachedTextures() { return Engine::UiRenderer::Current()->TextCache().Size(); }

    // Initialised after the UiFixture constructor has run, so the screen size and the device
    // service are in place before the canvas is created.
    Engine::GameObject& canvas = MakeCanvas().Object();
};

void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(TextFixture, InlineSpriteStandsOnTheLineAtItsHeight)
{
    auto asset = std::make_shared<Engine::TextSpriteAsset>();
    // A 64 x 32 sprite is twice as wide as high, so at a line height of 117 it takes 234 pixels
    // and the digits begin at 220 + 234 = 454.
    asset->sprites.push_back(MakeSprite("coin", 64.0f, 32.0f));
    runtime.SetService<Engine::TextSpriteAsset>(asset);
    MakeText("<sprite=0>12", {1000.0f, 200.0f}, Engine::TextAlignment::TopLeft);
    Frame();

    // The label spans x 220..1220 and y 1380..1580 on the screen; the device counts y from the top.
    const auto coin = DrawsNamed("coin");
    ASSERT_EQ(coin.size(), 1u);
    ExpectRect(coin[0].destination, {220.0f, ScreenHeight - 1580.0f, LineHeight * 2.0f, LineHeight});
    const auto digits = DrawsNamed("12");
    ASSERT_EQ(digits.size(), 1u);
    ExpectRect(digits[0].destination, {220.0f + LineHeight * 2.0f, ScreenHeight - 1580.0f, 2.0f * Advance, LineHeight});
}

TEST_F(TextFixture, OwnSpriteListComesBeforeTheSharedOne)
{
    auto shared = std::make_shared<Engine::TextSpriteAsset>();
    shared->sprites.push_back(MakeSprite("shared", 32.0f, 32.0f));
    runtime.SetService<Engine::TextSpriteAsset>(shared);
    auto own = std::make_shared<Engine::TextSpriteAsset>();
    own->sprites.push_back(MakeSprite("own", 32.0f, 32.0f));
    // The list is set before the first frame, and both lists have an index 0, so only the order of
    // lookup decides which sprite is drawn.
    MakeText("<sprite=0>", {400.0f, 200.0f}, Engine::TextAlignment::Center).spriteAsset = own;
    Frame();
    EXPECT_EQ(DrawsNamed("own").size(), 1u);
    EXPECT_TRUE(DrawsNamed("shared").empty());
}

TEST_F(TextFixture, MissingSpriteIsReportedOnceAndLeftOut)
{
    // No sprite list is registered here. The second frame is needed to show that the error is not
    // logged again for the same label.
    TestSupport::LogCapture log;
    MakeText("<sprite=3>x", {1000.0f, 200.0f}, Engine::TextAlignment::TopLeft);
    Frame();
    Frame();
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no sprite 3"));
    const auto x = DrawsNamed("x");
    ASSERT_EQ(x.size(), 1u);
    // The missing sprite takes no width either: "x" starts at the left edge of the rect.
    EXPECT_EQ(x[0].destination.x, 220.0f);
}

TEST_F(TextFixture, ColourTagsRenderTheirWordsInTheirColour)
{
    auto& text = MakeText("a <color=#FF0000>b c</color>d", {1000.0f, 200.0f}, Engine::TextAlignment::TopLeft);
    // The label's colour applies to the words outside the tag, and its alpha of 0.5 to the words
    // inside it as well.
    text.SetColor({0.0f, 0.0f, 1.0f, 0.5f});
    Frame();
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    // Renders of other texts, such as the space that measures the font, are passed over.
    for (const auto& render : device->Texts()) {
        if (render.text == "b" || render.text == "c") {
            EXPECT_EQ(render.style.color, red) << render.text;
        } else if (render.text == "a" || render.text == "d") {
            EXPECT_EQ(render.style.color, blue) << render.text;
        }
    }
    // Alpha is not rendered into the texture but tinted, the label's own multiplied into the tag's.
    ASSERT_EQ(DrawsNamed("b").size(), 1u);
    EXPECT_FLOAT_EQ(DrawsNamed("b")[0].tint.a, 0.5f);
    // "c" and "d" are written without a space: they touch.
    ASSERT_EQ(DrawsNamed("c").size(), 1u);
    ASSERT_EQ(DrawsNamed("d").size(), 1u);
    const Rect c = DrawsNamed("c")[0].destination;
    EXPECT_FLOAT_EQ(DrawsNamed("d")[0].destination.x, c.x + c.width);
}

TEST_F(TextFixture, WordsWrapAtTheRectWidth)
{
    // "aa bb" takes 110 + 55 + 110 = 275 pixels of 300; "cc" no longer fits after it.
    MakeText("aa bb cc", {300.0f, 400.0f}, Engine::TextAlignment::TopLeft);
    Frame();
    // The 300 x 400 rect is centred on (720, 1480), so its left edge is 570 and its top edge 2960
    // - 1680 = 1280. "bb" follows "aa" and one space at 570 + 110 + 55 = 735.
    const float left = 720.0f - 150.0f;
    const float top = ScreenHeight - (1480.0f + 200.0f);
    ExpectRect(DrawsNamed("aa")[0].destination, {left, top, 110.0f, LineHeight});
    ExpectRect(DrawsNamed("bb")[0].destination, {left + 165.0f, top, 110.0f, LineHeight});
    ExpectRect(DrawsNamed("cc")[0].destination, {left, top + LineHeight, 110.0f, LineHeight});
}

TEST_F(TextFixture, WithoutWrapOnlyLineBreaksStartLines)
{
    // The first line needs 8 x 55 = 440 pixels, more than the 300 of the rect, so it would wrap if
    // the width still counted.
    auto& text = MakeText("aa bb cc\ndd", {300.0f, 400.0f}, Engine::TextAlignment::TopLeft);
    text.wrap = false;
    Frame();
    const float top = ScreenHeight - (1480.0f + 200.0f);
    EXPECT_FLOAT_EQ(DrawsNamed("cc")[0].destination.y, top);
    EXPECT_FLOAT_EQ(DrawsNamed("dd")[0].destination.y, top + LineHeight);
    EXPECT_FLOAT_EQ(DrawsNamed("dd")[0].destination.x, 570.0f);
}

// The expected corner is in device coordinates, with y counted from the top of the screen.
struct AlignmentCase {
    std::string name;
    Engine::TextAlignment alignment;
    Vector2 deviceTopLeft;
};

// Adds the parameter through WithParamInterface because TextFixture already derives from
// testing::Test, and TestWithParam would bring in a second copy of that base.
class AlignmentTest : public TextFixture, public ::testing::WithParamInterface<AlignmentCase> { };

// "ab" (110 x 117) in a 400 x 300 rect spanning x 520..920 and y 1330..1630.
TEST_P(AlignmentTest, PlacesTheBlockInTheRect)
{
    // The rect is centred on the screen's height, so it spans 1330 to 1630 whether y is counted
    // from the top or the bottom.
    MakeText("ab", {400.0f, 300.0f}, GetParam().alignment);
    Frame();
    const auto draws = DrawsNamed("ab");
    ASSERT_EQ(draws.size(), 1u);
    ExpectRect(draws[0].destination, {GetParam().deviceTopLeft.x, GetParam().deviceTopLeft.y, 110.0f, LineHeight});
}

// Centred, the block starts at 720 - 55 = 665 and 1480 - 58.5 = 1421.5; at the bottom right it
// starts at 920 - 110 = 810 and 1630 - 117 = 1513.
INSTANTIATE_TEST_SUITE_P(Alignments, AlignmentTest,
                         ::testing::Values(AlignmentCase{"TopLeft", Engine::TextAlignment::TopLeft, {520.0f, 1330.0f}},
                                           AlignmentCase{"Top", Engine::TextAlignment::Top, {665.0f, 1330.0f}},
                                           AlignmentCase{"Left", Engine::TextAlignment::Left, {520.0f, 1421.5f}},
                                           AlignmentCase{"Center", Engine::TextAlignment::Center, {665.0f, 1421.5f}},
                                           AlignmentCase{
                                               "BottomRight", Engine::TextAlignment::BottomRight, {810.0f, 1513.0f}}),
                         [](const ::testing::TestParamInfo<AlignmentCase>& info) { return info.param.name; });

TEST_F(TextFixture, TexturesAreReusedAcrossFramesAndDroppedWhenUnused)
{
    auto& text = MakeText("hello", {1000.0f, 200.0f}, Engine::TextAlignment::Center);
    Frame();
    Frame();
    EXPECT_EQ(RendersOf("hello"), 1);
    EXPECT_EQ(CachedTextures(), 2u) << "the word and the space that measures the font";

    // Only alpha and the transform's scale change here. Both are applied when the texture is
    // drawn, so neither may lead to a new one.
    text.SetColor(Engine::Color::White().WithAlpha(0.3f));
    text.GetTransform().SetLocalScale({1.3f, 1.3f, 1.0f});
    Frame();
    EXPECT_EQ(RendersOf("hello"), 1) << "fading and scaling reuse the texture";

    // The colour itself is rendered into the texture, so red needs a new one. The count stays at 2
    // because the unused white texture goes in the same frame.
    text.SetColor(Engine::Color::Red());
    Frame();
    EXPECT_EQ(RendersOf("hello"), 2);
    EXPECT_EQ(CachedTextures(), 2u);

    text.SetText("world");
    Frame();
    EXPECT_EQ(RendersOf("world"), 1);
    EXPECT_EQ(CachedTextures(), 2u);

    // With no label left to draw, the space used for measuring is dropped as well.
    text.Object().SetActive(false);
    Frame();
    EXPECT_EQ(CachedTextures(), 0u);
}

TEST_F(TextFixture, ReplacedDeviceGetsItsOwnTextures)
{
    MakeText("hello", {1000.0f, 200.0f}, Engine::TextAlignment::Center);
    Frame();
    auto replacement = std::make_shared<Engine::HeadlessRenderDevice>(Vector2{1440.0f, 2960.0f});
    runtime.SetService<Engine::RenderDevice>(replacement);
    // Steps directly because Frame would begin a frame on the old device. The two renders expected
    // on the new one are the word and the measuring space.
    runtime.Step();
    EXPECT_EQ(static_cast<int>(replacement->Texts().size()), 2);
}

TEST_F(TextFixture, SizeFollowsTheCanvasScale)
{
    // Half the reference size in both directions gives a canvas scale of 0.5, so the font size of
    // 100 is rendered at 50 pixels.
    Engine::Screen::SetSize(720, 1480);
    MakeText("ab", {400.0f, 300.0f}, Engine::TextAlignment::TopLeft);
    Frame();
    ASSERT_EQ(RendersOf("ab"), 1);
    EXPECT_EQ(device->Texts().back().style.pixelSize, 50.0f);
}

// A label keeps its layout between frames; after any change it must draw as a label made with the change does.
TEST_F(TextFixture, AKeptLayoutFollowsEveryChangeOfTheLabel)
{
    // This sprite is three times as wide as high where the shared one is square, so swapping the
    // lists changes the positions of the words as well as the drawn name.
    auto otherSprites = std::make_shared<Engine::TextSpriteAsset>();
    otherSprites->sprites.push_back(MakeSprite("wide coin", 96.0f, 32.0f));
    struct Case {
        const char* name;
        std::function<void(Engine::Text&)> change;
    };
    const Case cases[] = {
        {"text", [](Engine::Text& text) { text.SetText("aa bb cc dd"); }},
        {"font size", [](Engine::Text& text) { text.fontSize = 60.0f; }},
        {"weight", [](Engine::Text& text) { text.bold = true; }},
        {"narrower while wrapping",
            [](Engine::Text& text) { text.GetComponent<Engine::RectTransform>()->sizeDelta.x = 200.0f; }},
        {"wrapping off", [](Engine::Text& text) { text.wrap = false; }},
        {"alignment", [](Engine::Text& text) { text.alignment = Engine::TextAlignment::BottomRight; }},
        {"moved", [](Engine::Text& text) { text.GetComponent<Engine::RectTransform>()->SetAnchoredPosition({40, 90}); }},
        {"own sprite list", [&](Engine::Text& text) { text.spriteAsset = otherSprites; }},
    };
    auto sprites = std::make_shared<Engine::TextSpriteAsset>();
    sprites->sprites.push_back(MakeSprite("coin", 32.0f, 32.0f));
    runtime.SetService<Engine::TextSpriteAsset>(sprites);
    for (const Case& c : cases) {
        // The kept label is laid out and drawn once before the change, while the fresh one gets
        // the same change before its first frame. A setting that fails to renew the kept layout
        // therefore shows up as a difference.
        auto& kept = MakeText("<sprite=0> aa bb cc", {300.0f, 400.0f}, Engine::TextAlignment::TopLeft);
        Frame();
        c.change(kept);
        auto& fresh = MakeText("<sprite=0> aa bb cc", {300.0f, 400.0f}, Engine::TextAlignment::TopLeft);
        c.change(fresh);
        Frame();

        // Both labels sit under one canvas in creation order, so the first half of the draws
        // belongs to the kept label and the second to the fresh one. An odd count means that the
        // two drew different numbers of pieces.
        const auto& draws = device->Sprites();
        ASSERT_EQ(draws.size() % 2, 0u) << c.name;
        const std::size_t half = draws.size() / 2;
        for (std::size_t index = 0; index < half; ++index) {
            EXPECT_EQ(draws[index].spriteName, draws[half + index].spriteName) << c.name;
            ExpectRect(draws[index].destination, draws[half + index].destination);
        }
        // Both labels go before the next case, since leftover draws would upset the split into
        // halves.
        Engine::Destroy(&kept.Object());
        Engine::Destroy(&fresh.Object());
        Frame();
    }
}

}
}
