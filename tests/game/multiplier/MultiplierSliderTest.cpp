/*
 * Drives the multiplier bar of the win panel through the running main scene. The set-up gives the
 * level 150 gold, and showing the panel starts the bar; the tests then step frames until a wanted
 * cell is reached and hold, claim, skip or reopen. Because the gold is fixed, the factor that was
 * paid can be read from the amount: 300 means cell 1 and its factor 2, 450 means cell 2 and its
 * factor 3.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/core/Time.h"
#include "engine/platform/desktop/InWindowAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StringConstants.h"
#include "game/managers/AdSetupManager.h"
#include "game/managers/SaveManager.h"
#include "game/multiplier/MultiplierSlider.h"

#include <vector>

namespace GameTests {
namespace {

using Multiplier::MultiplierSlider;

struct Change {
    int index;
    double time;
};

class MultiplierSliderTest : public MainSceneTest {
protected:
    static constexpr double LevelGold = 150.0;

    void SetUp() override
    {
        MainSceneTest::SetUp();
        Game().AddCurrency(LevelGold, false);
    }

    void ShowPanel(bool shown) { Objects().winPanel->SetActive(shown); }
    // Dereferences the instance unchecked, so a test has to show the panel before it calls this.
    [[nodiscard]] static MultiplierSlider& Bar() { return *MultiplierSlider::Instance(); }
    [[nodiscard]] static bool SkipShown() { return Objects().skipAdButton->Object().ActiveSelf(); }

    // The cells claimed one after another, with the game time of each change.
    std::vector<Change> Sweep(double seconds)
    {
        std::vector<Change> changes;
        int last = Bar().ReachedIndex();
        // The fraction of a frame is cut off: 5.0 seconds give 300 steps, 1.2 seconds give 72.
        const auto frames = static_cast<int>(seconds * 60.0);
        for (int frame = 0; frame < frames; ++frame) {
            world.Step();
            // Looked at once per step, so a recorded time can lag the real change by up to a
            // frame.
            if (Bar().ReachedIndex() != last) {
                last = Bar().ReachedIndex();
                changes.push_back({last, Engine::Time::ScaledTime()});
            }
        }
        return changes;
    }
};

TEST_F(MultiplierSliderTest, TheHighlighterSweepsBackAndForthOneCellEveryHalfSecond)
{
    ShowPanel(true);
    ASSERT_NE(MultiplierSlider::Instance(), nullptr);
    const auto changes = Sweep(5.0);
    std::vector<int> visited;
    for (const Change& change : changes) {
        visited.push_back(change.index);
    }
    // Five seconds have room for about ten changes; nine are enough to see both turns. The end
    // cells 4 and 0 appear once per turn, so the bar does not rest there for a second beat.
    ASSERT_GE(visited.size(), 9u);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 9), (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0, 1}));
    for (std::size_t index = 1; index < changes.size(); ++index) {
        // The tolerance is one and a half frames, 0.025 seconds, since both times are rounded to
        // frame ends.
        EXPECT_NEAR(changes[index].time - changes[index - 1].time, 0.5, 1.5 / 60.0);
    }
}

TEST_F(MultiplierSliderTest, TheLabelShowsTheClaimedCellsAmountWithTheInlineCoin)
{
    ShowPanel(true);
    ASSERT_TRUE(world.StepUntil([] { return Bar().ReachedIndex() == 2; }));
    EXPECT_EQ(Bar().ShownAmount(), 450);
    EXPECT_EQ(Bar().claimCoinAmountText->GetText(), "450 <sprite=0>");
}

TEST_F(MultiplierSliderTest, AClaimTakesTheCellUnderTheBarAtTheTapEvenAfterItSweptOnWithoutAReward)
{
    ShowPanel(true);
    ASSERT_TRUE(world.StepUntil([] { return Bar().ReachedIndex() == 2; }));
    Bar().HoldForClaim();
    const std::string label = Bar().claimCoinAmountText->GetText();
    // Without the hold, three seconds would carry the bar over six cells.
    world.Runtime().StepSeconds(3.0);
    EXPECT_FALSE(Bar().IsMoving());
    EXPECT_EQ(Bar().ReachedIndex(), 2);
    EXPECT_EQ(Bar().ClaimedIndex(), 2);
    EXPECT_EQ(Bar().claimCoinAmountText->GetText(), label);

    Bar().ResumeAfterNoReward();
    EXPECT_TRUE(Bar().IsMoving());
    // Long enough for two changes, so the bar leaves cell 2 while the claimed index has to stay on
    // it.
    const auto changes = Sweep(1.2);
    EXPECT_FALSE(changes.empty()) << "the bar did not move on";
    EXPECT_EQ(Bar().ClaimedIndex(), 2);
    // A reward that still comes for the held tap pays the held cell's factor.
    Bar().ClaimMultiplier();
    EXPECT_FALSE(Bar().IsMoving());
    EXPECT_DOUBLE_EQ(Bar().goldEarned, LevelGold * 3.0);
}

TEST_F(MultiplierSliderTest, WithNothingHeldAClaimTakesTheLastCellReached)
{
    ShowPanel(true);
    ASSERT_TRUE(world.StepUntil([] { return Bar().ReachedIndex() == 1; }));
    Bar().ClaimMultiplier();
    // A further second, time for two more changes, must not alter a claim that is already made.
    world.Runtime().StepSeconds(1.0);
    EXPECT_EQ(Bar().ClaimedIndex(), 1);
    EXPECT_DOUBLE_EQ(Bar().goldEarned, LevelGold * 2.0);
}

TEST_F(MultiplierSliderTest, ARewardedAdvertisementClosedEarlyLetsTheBarSweepOnAndAWatchedOneClaimsTheHeldCell)
{
    auto* ads = dynamic_cast<Engine::InWindowAdMediation*>(world.Runtime().GetService<Engine::AdMediation>());
    // With one second needed for the reward, closing after two frames is too early and closing
    // after 1.2 seconds is late enough.
    ads->CurrentSettings().rewardedSeconds = 1.0;
    ShowPanel(true);
    ASSERT_TRUE(world.StepUntil([ads] { return ads->IsAdReady(Core::StringConstants::RewardedAdUnitId()); }));
    ASSERT_TRUE(world.StepUntil([] { return Bar().ReachedIndex() == 3; }));
    int claims = 0;
    auto tapClaim = [&claims] {
        // The hold comes before the advertisement opens, so the cell is fixed at the tap. One of
        // the two callbacks then ends the hold's story: the reward claims the cell, its absence
        // sets the bar moving again.
        Bar().HoldForClaim();
        Managers::AdSetupManager::Instance()->ShowRewardedAd(
            [&claims] {
                Bar().ClaimMultiplier();
                ++claims;
            },
            [] { Bar().ResumeAfterNoReward(); });
    };
    tapClaim();
    world.Step(2);
    ads->Close();
    world.Step(3);
    EXPECT_EQ(claims, 0);
    EXPECT_TRUE(Bar().IsMoving());

    ASSERT_TRUE(world.StepUntil([ads] { return ads->IsAdReady(Core::StringConstants::RewardedAdUnitId()); }));
    ASSERT_TRUE(world.StepUntil([] { return Bar().ReachedIndex() == 2; }));
    tapClaim();
    world.Runtime().StepSeconds(1.2);
    ads->Close();
    world.Step(3);
    EXPECT_EQ(claims, 1);
    EXPECT_DOUBLE_EQ(Bar().goldEarned, LevelGold * 3.0);
    EXPECT_FALSE(Bar().IsMoving());
}

TEST_F(MultiplierSliderTest, EveryShowingStartsFromTheFirstCellWhicheverWayTheLastOneWent)
{
    ShowPanel(true);
    // Reaching 3, then 4, then 3 again proves the bar is on its way down when the panel is hidden.
    // Had it carried on from there, the next cell would be 2 and not the 1 expected below.
    ASSERT_TRUE(world.StepUntil([] { return Bar().ReachedIndex() == 3; }, 600) && world.StepUntil([] { return Bar().ReachedIndex() == 4; }));
    ASSERT_TRUE(world.StepUntil([] { return Bar().ReachedIndex() == 3; }));
    ShowPanel(false);
    world.Step();
    ShowPanel(true);
    const auto changes = Sweep(1.1);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().index, 1);
}

TEST_F(MultiplierSliderTest, TheSkipButtonShowsAfterThreeSecondsOfRealTimeWhileGameTimeStands)
{
    // With the scale at zero game time does not advance, so the 2.9 and 0.2 seconds stepped below
    // can count for the button only as real time.
    Engine::Time::SetTimeScale(0.0f);
    ShowPanel(true);
    EXPECT_FALSE(SkipShown());
    world.Runtime().StepSeconds(2.9);
    EXPECT_FALSE(SkipShown());
    world.Runtime().StepSeconds(0.2);
    EXPECT_TRUE(SkipShown());
    // The scale is shared by the whole process, so it is put back for later tests. The checks
    // above are EXPECTs, which do not leave the test early and skip this line.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(MultiplierSliderTest, SkipsCycleThroughThreeAndTheNextShowingMarksThem)
{
    ShowPanel(true);
    // Counting from zero, the third skip wraps 3 to 0 and the fourth gives 1 again.
    const int expected[] = {1, 2, 0, 1};
    for (int count : expected) {
        Bar().IncrementAdSkipCount();
        EXPECT_EQ(Bar().adSkipCount, count);
        EXPECT_EQ(Managers::SaveManager::LoadAdSkipCount(), count);
    }
    ShowPanel(false);
    world.Step();
    ShowPanel(true);
    // The count stands at 1 here, so the first image carries the marked sprite and the second the
    // plain one.
    EXPECT_EQ(Bar().firstSkipImage->GetSprite(), Bar().skipSprites[1]);
    EXPECT_EQ(Bar().secondSkipImage->GetSprite(), Bar().skipSprites[0]);
}

}
}
