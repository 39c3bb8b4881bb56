/*
 * Checks when the health bar shows itself, how its fill and colour follow the health, and what
 * happens without a slider. The fixture loads the main scene and puts a bar on a new object; the
 * tests then report health through UpdateHealthBar and let game time pass. The targets change at
 * once, while the slider catches up over the following frames.
 */
#include "engine/core/GameObject.h"
#include "engine/render/BarRenderer.h"
#include "game/characters/HpBar.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace GameTests {
namespace {

class HpBarTest : public ::testing::Test {
protected:
    void SetUp() override { world.LoadMainScene(); }

    Characters::HpBar& Bar(bool withSlider)
    {
        auto& object = Engine::GameObject::Create("HpBar");
        // The slider goes on before the bar, so that it is there when the bar starts up in the
        // step below. Without it the slider pointer stays null and must not be used.
        if (withSlider) {
            slider = &object.AddComponent<Engine::BarRenderer>();
        }
        auto& bar = object.AddComponent<Characters::HpBar>();
        world.Step();
        return bar;
    }

    void StepSeconds(double seconds) { world.StepSeconds(seconds); }

    TestSupport::GameWorld world;
    Engine::BarRenderer* slider = nullptr;
};

TEST_F(HpBarTest, AHitShowsTheBarForASecondThenFadesItOverHalfASecond)
{
    auto& bar = Bar(true);
    EXPECT_EQ(slider->Opacity(), 0.0f);
    bar.UpdateHealthBar(50.0f, 100.0f);
    EXPECT_EQ(slider->Opacity(), 1.0f);
    // The checks fall at 0.95, 1.25 and 1.55 seconds: before the fade starts at 1, in the middle
    // of it, and after its end at 1.5.
    StepSeconds(0.95);
    EXPECT_EQ(slider->Opacity(), 1.0f);
    EXPECT_NEAR(slider->Fill(), 0.5f, 0.01f);
    StepSeconds(0.3);
    EXPECT_GT(slider->Opacity(), 0.0f);
    EXPECT_LT(slider->Opacity(), 1.0f);
    StepSeconds(0.3);
    EXPECT_EQ(slider->Opacity(), 0.0f);
}

TEST_F(HpBarTest, AHealMovesTheBarWithoutShowingIt)
{
    auto& bar = Bar(true);
    bar.UpdateHealthBar(20.0f, 100.0f);
    // Waits out the 1.5 seconds of the first hit, so that an opacity above zero afterwards could
    // only come from the heal.
    StepSeconds(2.0);
    bar.UpdateHealthBar(90.0f, 100.0f);
    EXPECT_EQ(slider->Opacity(), 0.0f);
    StepSeconds(2.0);
    EXPECT_NEAR(slider->Fill(), 0.9f, 1e-3f);
}

struct FillCase {
    const char* name;
    float current;
    float maximum;
    float fill;
};

class HpBarFillTest : public HpBarTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(HpBarFillTest, TheFillStaysBetweenEmptyAndFull)
{
    auto& bar = Bar(true);
    bar.UpdateHealthBar(GetParam().current, GetParam().maximum);
    EXPECT_EQ(bar.TargetFillAmount(), GetParam().fill);
    StepSeconds(3.0);
    EXPECT_NEAR(slider->Fill(), GetParam().fill, 1e-3f);
}

// A maximum of zero or less gives an empty bar instead of a division, and -40 of 100 is clamped to
// 0.
INSTANTIATE_TEST_SUITE_P(Healths, HpBarFillTest,
                         ::testing::Values(FillCase{"BelowZero", -40.0f, 100.0f, 0.0f}, FillCase{"NoMaximum", 10.0f, 0.0f, 0.0f},
                                           FillCase{"NegativeMaximum", 10.0f, -5.0f, 0.0f},
                                           FillCase{"LowShare", 25.0f, 100.0f, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The target colours are plain picks, not blends: a share of 0.6 gives exactly the medium colour
// and 0.3 exactly the low one. The slider has to arrive at that same colour within two seconds.
TEST_F(HpBarTest, TheColourGoesFromGreenThroughYellowToRed)
{
    auto& bar = Bar(true);
    EXPECT_EQ(bar.TargetColor(), bar.fullHealthColor);
    bar.UpdateHealthBar(60.0f, 100.0f);
    EXPECT_EQ(bar.TargetColor(), bar.mediumHealthColor);
    bar.UpdateHealthBar(30.0f, 100.0f);
    EXPECT_EQ(bar.TargetColor(), bar.lowHealthColor);
    StepSeconds(2.0);
    EXPECT_EQ(slider->FillColor(), bar.lowHealthColor);
}

TEST_F(HpBarTest, ABarWithoutASliderLogsOnceAndDoesNothing)
{
    // Catches messages from before the bar is made, since its startup may already log. Comparing
    // the whole list allows just one error, however many updates and frames follow.
    TestSupport::LogCapture log;
    auto& bar = Bar(false);
    bar.UpdateHealthBar(10.0f, 100.0f);
    StepSeconds(0.5);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{"Health Slider not assigned to HpBar!"});
}

}
}
