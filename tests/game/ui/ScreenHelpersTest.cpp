/*
 * Checks two screen components against a bare engine runtime, without loading the game's scene.
 * One fits a panel's anchors to the device safe area, and the other cycles sprites on an image or
 * sprite renderer. Each test builds its own object, advances the runtime one frame at a time and
 * compares the component's visible result. The screen values are static and shared between tests,
 * so they are put back after each one.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SafeAreaFitter.h"
#include "game/ui/SpriteChangeAnimation.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace GameTests {
namespace {

class ScreenHelpersTest : public ::testing::Test {
protected:
    // Screen size and safe area do not belong to the runtime member, so values set by one test
    // would otherwise carry over to the next.
    void TearDown() override
    {
        Engine::Screen::SetSize(1080, 2220);
        Engine::Screen::SetSafeArea({0.0f, 0.0f, 1080.0f, 2220.0f});
    }
    Engine::Runtime runtime;
};

struct SafeAreaCase {
    Engine::Rect safeArea;
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
};

TEST_F(ScreenHelpersTest, SafeAreaFitterFollowsTheSafeAreaButKeepsTheBottomEdge)
{
    // Expected anchors are fractions of a 1000 by 2000 screen. In the second case the top edge is
    // (100 + 1800) / 2000 = 0.95, while the bottom stays 0 instead of 100 / 2000 = 0.05. In the
    // third the sides are 50 / 1000 = 0.05 and 950 / 1000 = 0.95.
    const SafeAreaCase cases[] = {
        {{0.0f, 0.0f, 1000.0f, 2000.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {{0.0f, 100.0f, 1000.0f, 1800.0f}, {0.0f, 0.0f}, {1.0f, 0.95f}},
        {{50.0f, 0.0f, 900.0f, 1900.0f}, {0.05f, 0.0f}, {0.95f, 0.95f}},
    };
    Engine::Screen::SetSize(1000, 2000);
    auto& object = Engine::GameObject::Create("Panel");
    auto& rect = object.AddComponent<Engine::RectTransform>();
    object.AddComponent<UI::SafeAreaFitter>();
    // The same fitter goes through the cases in turn, so it must notice each change of the safe
    // area during the next frame.
    for (const SafeAreaCase& c : cases) {
        Engine::Screen::SetSafeArea(c.safeArea);
        runtime.Step();
        EXPECT_FLOAT_EQ(rect.anchorMin.x, c.anchorMin.x);
        EXPECT_FLOAT_EQ(rect.anchorMin.y, c.anchorMin.y);
        EXPECT_FLOAT_EQ(rect.anchorMax.x, c.anchorMax.x);
        EXPECT_FLOAT_EQ(rect.anchorMax.y, c.anchorMax.y);
    }
}

TEST_F(ScreenHelpersTest, AnUnchangedSafeAreaIsNotAppliedAgain)
{
    Engine::Screen::SetSize(1000, 2000);
    Engine::Screen::SetSafeArea({0.0f, 100.0f, 1000.0f, 1800.0f});
    auto& object = Engine::GameObject::Create("Panel");
    auto& rect = object.AddComponent<Engine::RectTransform>();
    object.AddComponent<UI::SafeAreaFitter>();
    runtime.Step();
    // These anchors serve as a marker. Applying the same area again would overwrite them with 0 on
    // the left and 0.95 at the top.
    rect.SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
    runtime.Step();
    EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.2f);
    EXPECT_FLOAT_EQ(rect.anchorMax.y, 0.8f);
}

TEST_F(ScreenHelpersTest, AMinimisedWindowLeavesTheAnchorsAlone)
{
    // Anchors are shares of the screen size, so a size of zero would be a divisor here. The direct
    // call passes an area that is not empty, which leaves the zero screen as the reason to do
    // nothing. The 0.5 expected below is the value the rect started with, as this test sets no
    // anchors.
    Engine::Screen::SetSize(0, 0);
    Engine::Screen::SetSafeArea({0.0f, 0.0f, 0.0f, 0.0f});
    auto& object = Engine::GameObject::Create("Panel");
    auto& rect = object.AddComponent<Engine::RectTransform>();
    auto& fitter = object.AddComponent<UI::SafeAreaFitter>();
    fitter.ApplySafeArea({0.0f, 0.0f, 10.0f, 10.0f});
    EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(rect.anchorMax.x, 0.5f);
    EXPECT_EQ(fitter.GetBannerAdSize(), Engine::Vector2{});
}

// Each entry is a separate sprite object, so comparing references tells which frame is shown. A
// count of zero gives an empty list.
std::vector<Engine::SpriteRef> Frames(int count)
{
    std::vector<Engine::SpriteRef> frames;
    for (int i = 0; i < count; ++i) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = "frame" + std::to_string(i);
        frames.push_back(sprite);
    }
    return frames;
}

TEST_F(ScreenHelpersTest, SpriteAnimationAdvancesOneFrameAtMostPerEngineFrame)
{
    auto& object = Engine::GameObject::Create("Animated");
    auto& image = object.AddComponent<Engine::Image>();
    auto& animation = object.AddComponent<UI::SpriteChangeAnimation>();
    animation.spriteList = Frames(3);
    // The first step already moves on from entry 0 to entry 1, and the third wraps round to 0.
    runtime.Step();
    EXPECT_EQ(image.GetSprite(), animation.spriteList[1]);
    runtime.Step();
    EXPECT_EQ(image.GetSprite(), animation.spriteList[2]);
    runtime.Step();
    EXPECT_EQ(image.GetSprite(), animation.spriteList[0]);

    // With time stopped the sprite must stay at entry 0, where two more running steps would have
    // reached entry 2.
    Engine::Time::SetTimeScale(0.0f);
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(image.GetSprite(), animation.spriteList[0]);
}

TEST_F(ScreenHelpersTest, SpriteAnimationDropsTimeBeyondAFrameShare)
{
    auto& object = Engine::GameObject::Create("Animated");
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    auto& animation = object.AddComponent<UI::SpriteChangeAnimation>();
    animation.spriteList = Frames(2);
    animation.animationDuration = 0.11f;
    // 0.055 s per frame at 1/60 s steps: the fourth step changes the sprite, and because the 0.012 s beyond
    // the share is dropped the next change needs four more steps, not three.
    const int expected[] = {0, 0, 0, 1, 1, 1, 1, 0};
    // If the remainder were carried over, three more steps would reach about 0.062 s, and the
    // seventh entry would already be 0.
    for (const int frame : expected) {
        runtime.Step();
        EXPECT_EQ(renderer.GetSprite(), animation.spriteList[static_cast<std::size_t>(frame)]);
    }
}

TEST_F(ScreenHelpersTest, SpriteAnimationWithoutATargetReportsAndStops)
{
    TestSupport::LogCapture log;
    auto& object = Engine::GameObject::Create("Nothing to show");
    auto& animation = object.AddComponent<UI::SpriteChangeAnimation>();
    animation.spriteList = Frames(2);
    // Two frames run but the whole list of errors must hold a single message, so the component has
    // to disable itself on the first report.
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(animation.Enabled());
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"SpriteChangeAnimation requires either an Image or SpriteRenderer component."});
}

TEST_F(ScreenHelpersTest, SpriteAnimationWithNoSpritesShowsNothing)
{
    auto& object = Engine::GameObject::Create("Empty");
    auto& image = object.AddComponent<Engine::Image>();
    // The sprite list stays empty, so there is no entry to advance to, and the image must be left
    // without a sprite over repeated frames.
    object.AddComponent<UI::SpriteChangeAnimation>();
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(image.GetSprite(), nullptr);
}

}
}
