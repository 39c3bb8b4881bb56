/*
 * Plays levels through to the end panel, leaves it in different ways and compares wallet, map,
 * level and stored counters with what each way should give, often again after a restart on the
 * same store. The table-driven suite seeds the wallet and the skip count, then runs one row
 * through PlayLevel, a button and Restart. The tests after it cover quitting mid-flight, the
 * timing of the claim, repeated taps, the panel's texts and images, and the formation kept after a
 * loss. The set-ups wait for a rewarded advertisement before a level starts, because a claim needs
 * one ready.
 */
#include "tests/game/systems/LevelFlowFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/core/references/ComponentReferences.h"
#include "game/managers/SaveManager.h"

#include <ostream>
#include <string>

namespace GameTests {
namespace {

using Managers::SaveManager;

// The first three go with earned gold, which brings up the multiplier slider. Continue goes with a
// level that earned nothing. ClaimWithoutReward is the one path that leaves the panel open.
enum class EndPath { ClaimWithReward, ClaimWithoutReward, Skip, Continue };

struct EndPanelCase {
    const char* name;
    EndPath path;
    bool won;
    double gold;
    // The stored skip count before the level.
    int skipCountBefore;
    // Expected when the stored count is 2 and the path is Skip, which makes it the third skip.
    bool interstitialShows;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on a failure
// instead of the struct's bytes.
void PrintTo(const EndPanelCase& c, std::ostream* out) { *out << c.name; }

class EndPanelPathTest : public LevelFlowFixture, public ::testing::WithParamInterface<EndPanelCase> {
protected:
    // The base starts the game first, since the managers and the service exist only in a running
    // world. Restart calls Start and not this method, so the seeding is not repeated and what is
    // read after a restart comes from the store.
    void SetUp() override
    {
        LevelFlowFixture::SetUp();
        Game().SetTotalCurrency(StartWallet);
        SaveManager::SaveAdSkipCount(GetParam().skipCountBefore);
        WaitUntilAdsAreReady();
        interstitials = 0;
        Service().Events(Engine::AdMediation::Format::Interstitial).OnDisplayed.Subscribe([this](const std::string&, const Engine::AdInfo&) {
            ++interstitials;
        });
    }

    int interstitials = 0;
};

// Each path's gold reaches the store when the path resolves, together with the next map: a quit
// while the coins still fly loses nothing, and the flight credits nothing again.
TEST_P(EndPanelPathTest, GoldAndProgressReachTheWalletAndTheStoreOnce)
{
    const EndPanelCase& c = GetParam();
    const int mapBefore = MapIndex();
    PlayLevel(c.won, c.gold);

    // Gold alone picks the panel's layout, whether the level was won or lost: the slider when some
    // was earned, otherwise the continue button with the single coin and the no-coin text.
    const bool earned = c.gold != 0.0;
    EXPECT_EQ(Objects().multiplierSlider->ActiveSelf(), earned);
    EXPECT_EQ(Objects().continueButton->Object().ActiveSelf(), !earned);
    EXPECT_EQ(Objects().singleCoinImage->ActiveSelf(), !earned);
    EXPECT_EQ(Objects().noCoinText->Object().ActiveSelf(), !earned);

    double expectedWallet = StartWallet;
    bool resolves = true;
    switch (c.path) {
    case EndPath::ClaimWithReward: {
        Objects().multiplierClaimButton->onClick.Invoke();
        // Read before the advertisement runs, while the index is the one fixed by the tap. A
        // factor of 2, for instance, would make the expected wallet 100 + 40 * 2 = 180.
        const float factor = Multiplier::MultiplierSlider::GetMultiplierValue(Bar().ClaimedIndex());
        expectedWallet += c.gold * factor;
        WatchRewardedAd();
        break;
    }
    case EndPath::ClaimWithoutReward:
        Objects().multiplierClaimButton->onClick.Invoke();
        CloseRewardedAdEarly();
        // Without a reward nothing is paid, so the expected wallet stays at 100 and the panel
        // stays open.
        resolves = false;
        break;
    case EndPath::Skip:
        Objects().skipAdButton->onClick.Invoke();
        expectedWallet += c.gold;
        world->Step();
        if (c.interstitialShows) {
            ASSERT_TRUE(world->StepUntil([this] { return Service().IsShowing(); }));
            Service().Close();
        }
        break;
    case EndPath::Continue:
        Objects().continueButton->onClick.Invoke();
        world->Step();
        break;
    }
    // The level moves on with the win itself, inside PlayLevel, whatever button follows. The map
    // also needs gold and a resolved path: SkipWon advances it, while ContinueWonWithoutGold and
    // ClaimWithoutRewardWon leave it where it was.
    const int expectedLevel = c.won ? 2 : 1;
    const int expectedMap = resolves && c.won && earned ? mapBefore + 1 : mapBefore;
    // Only a skip moves the count, which wraps at three: 0 becomes 1, 1 becomes 2, and 2 becomes 0
    // along with the interstitial.
    const int expectedSkips = c.path == EndPath::Skip ? (c.skipCountBefore + 1) % 3 : c.skipCountBefore;

    if (!resolves) {
        EXPECT_EQ(Game().CurrentState(), c.won ? GameState::Victory : GameState::Defeat);
        EXPECT_TRUE(Objects().winPanel->ActiveSelf());
        EXPECT_TRUE(Bar().IsMoving()) << "the bar sweeps on when no reward came";
    } else {
        // Checked before the coins land and again at the main menu, so a late credit and a double
        // credit fail at different lines.
        EXPECT_EQ(Game().TotalPlayerCurrency(), expectedWallet) << "credited when the path resolves";
        if (earned) {
            EXPECT_TRUE(CoinsInFlight());
        }
        EXPECT_EQ(MapIndex(), expectedMap);
        ASSERT_TRUE(ReturnsToMainMenu());
        EXPECT_EQ(Game().TotalPlayerCurrency(), expectedWallet) << "the flight credits nothing again";
        EXPECT_EQ(Game().EachLevelCurrency(), 0.0);
        EXPECT_EQ(Objects().coinText->GetText(), Core::Utils::FormatCurrency(Core::Utils::ToInt64(expectedWallet)));
        EXPECT_FALSE(Objects().multiplierSlider->ActiveSelf());
    }
    // Must come before Restart, because the counter is subscribed to the service of the world that
    // Restart destroys.
    EXPECT_EQ(interstitials, c.interstitialShows ? 1 : 0);

    // Runs for the unresolved path too: after ClaimWithoutRewardWon the store holds level 2 and
    // one win, yet still the wallet of 100 and the old map.
    Restart();
    EXPECT_EQ(Game().TotalPlayerCurrency(), expectedWallet);
    EXPECT_EQ(Levels().CurrentLevel, expectedLevel);
    EXPECT_EQ(Levels().CurrentFormationLevel, expectedLevel);
    EXPECT_EQ(SaveManager::LoadConsecutiveWins(), c.won ? 1 : 0);
    EXPECT_EQ(SaveManager::LoadConsecutiveDefeats(), c.won ? 0 : 1);
    EXPECT_EQ(MapIndex(), expectedMap);
    EXPECT_EQ(SaveManager::LoadAdSkipCount(), expectedSkips);
}

// Two rows that do not skip start at a count of 2, where a wrongly counted skip would show up as a
// wrap to 0.
INSTANTIATE_TEST_SUITE_P(
    Paths, EndPanelPathTest,
    ::testing::Values(EndPanelCase{"ClaimWithRewardWon", EndPath::ClaimWithReward, true, 40.0, 0, false},
                      EndPanelCase{"ClaimWithRewardLost", EndPath::ClaimWithReward, false, 40.0, 2, false},
                      EndPanelCase{"ClaimWithoutRewardWon", EndPath::ClaimWithoutReward, true, 40.0, 0, false},
                      EndPanelCase{"ClaimWithoutRewardLost", EndPath::ClaimWithoutReward, false, 40.0, 0, false},
                      EndPanelCase{"SkipWon", EndPath::Skip, true, 40.0, 0, false},
                      EndPanelCase{"SkipLost", EndPath::Skip, false, 40.0, 1, false},
                      EndPanelCase{"ThirdSkipShowsAnInterstitial", EndPath::Skip, true, 40.0, 2, true},
                      EndPanelCase{"ContinueWonWithoutGold", EndPath::Continue, true, 0.0, 0, false},
                      EndPanelCase{"ContinueLostWithoutGold", EndPath::Continue, false, 0.0, 2, false}),
    [](const ::testing::TestParamInfo<EndPanelCase>& info) { return info.param.name; });

class LevelFlowTest : public LevelFlowFixture {
protected:
    void SetUp() override
    {
        LevelFlowFixture::SetUp();
        Game().SetTotalCurrency(StartWallet);
        WaitUntilAdsAreReady();
    }
};

TEST_F(LevelFlowTest, QuittingDuringTheFlightKeepsTheGoldAndTheNextMap)
{
    // Both passes share one store, so the second starts from the wallet and map the first left
    // behind. That is why the baselines are read anew in each pass.
    for (const bool claim : {true, false}) {
        SCOPED_TRACE(claim ? "claim" : "skip");
        const int mapBefore = MapIndex();
        const double walletBefore = Game().TotalPlayerCurrency();
        PlayLevel(true, 50.0);
        if (claim) {
            Objects().multiplierClaimButton->onClick.Invoke();
            WatchRewardedAd();
        } else {
            Objects().skipAdButton->onClick.Invoke();
            world->Step();
        }
        ASSERT_TRUE(CoinsInFlight());
        const double wallet = Game().TotalPlayerCurrency();
        // A lower bound serves both passes: the skip pays the plain 50, the claim pays 50 times
        // the factor of the cell it hit.
        EXPECT_GE(wallet, walletBefore + 50.0);
        Restart();
        EXPECT_EQ(Game().TotalPlayerCurrency(), wallet);
        EXPECT_EQ(MapIndex(), mapBefore + 1);
        // The restart made a new service, which has to load its advertisements again before the
        // next pass can claim.
        WaitUntilAdsAreReady();
    }
}

TEST_F(LevelFlowTest, TheClaimTakesTheCellUnderTheBarAtTheTap)
{
    PlayLevel(true, 100.0);
    world->StepSeconds(1.3);
    Objects().multiplierClaimButton->onClick.Invoke();
    // Kept in a local so that the payment is compared with the cell at the tap, not with an index
    // read after the advertisement. No particular cell is assumed.
    const int held = Bar().ClaimedIndex();
    EXPECT_FALSE(Bar().IsMoving());
    // The advertisement takes real time; the bar would have swept on meanwhile.
    WatchRewardedAd();
    EXPECT_EQ(Game().TotalPlayerCurrency(), StartWallet + 100.0 * Multiplier::MultiplierSlider::GetMultiplierValue(held));
}

TEST_F(LevelFlowTest, TheEndPanelButtonsActOnce)
{
    PlayLevel(true, 30.0);
    // Three taps with no frame between them. If the second skip acted too, the wallet would reach
    // 160 and the count 2 instead of 130 and 1.
    Objects().skipAdButton->onClick.Invoke();
    Objects().skipAdButton->onClick.Invoke();
    Objects().multiplierClaimButton->onClick.Invoke();
    world->Step(3);
    EXPECT_FALSE(Service().IsShowing()) << "a claim after the skip shows nothing";
    ASSERT_TRUE(ReturnsToMainMenu());
    EXPECT_EQ(Game().TotalPlayerCurrency(), StartWallet + 30.0);
    EXPECT_EQ(SaveManager::LoadAdSkipCount(), 1);

    // A reward that comes after the player skipped pays nothing.
    PlayLevel(true, 30.0);
    Objects().multiplierClaimButton->onClick.Invoke();
    world->Step(2);
    // The skip lands while the advertisement is open, and the time stepped next is long enough for
    // the reward to fall due. Only the plain 30 may be added, giving 100 + 30 + 30 = 160.
    Objects().skipAdButton->onClick.Invoke();
    world->Runtime().StepSeconds(RewardedSeconds + 0.1);
    Service().Close();
    ASSERT_TRUE(ReturnsToMainMenu());
    EXPECT_EQ(Game().TotalPlayerCurrency(), StartWallet + 60.0);
}

TEST_F(LevelFlowTest, TheEndPanelShowsTheResult)
{
    struct Case {
        bool won;
        const char* title;
        // Offset into bgImages, where loss and win sprites alternate: a win uses 1, 3 and 5, a
        // loss 0, 2 and 4.
        std::size_t firstImage;
    };
    for (const Case& c : {Case{true, "You Won!", 1}, Case{false, "Better Luck Next Time", 0}}) {
        SCOPED_TRACE(c.title);
        PlayLevel(c.won, 1234.0);
        EXPECT_EQ(Objects().endGameTitle->GetText(), c.title);
        EXPECT_EQ(Objects().endGameCoinText->GetText(), Core::Utils::FormatCurrency(1234));
        const auto& components = *Core::ComponentReferences::Instance();
        EXPECT_EQ(components.endPanelBackgroundEffect->GetSprite(), components.bgImages[c.firstImage]);
        EXPECT_EQ(components.endPanelTopImage->GetSprite(), components.bgImages[c.firstImage + 2]);
        EXPECT_EQ(components.endPanelCapImage->GetSprite(), components.bgImages[c.firstImage + 4]);
        // The two skips take the count from 0 to 2, one short of the interstitial that would
        // otherwise stand in the way of the menu.
        Objects().skipAdButton->onClick.Invoke();
        ASSERT_TRUE(ReturnsToMainMenu());
    }
}

TEST_F(LevelFlowTest, ALossReplaysTheSameFormationAndAWinChoosesAnew)
{
    PlayLevel(false, 0.0);
    // An id of -1 means that no formation is held, so after a loss it must be something else.
    const int formation = Levels().CurrentFormationId();
    EXPECT_NE(formation, -1);
    Objects().continueButton->onClick.Invoke();
    ASSERT_TRUE(ReturnsToMainMenu());
    EXPECT_TRUE(SaveManager::HasEnemyStatsForLevel(1));

    PlayLevel(true, 0.0);
    // The win drops what the loss had kept: the formation id is cleared and the enemy stats stored
    // for level 1 are gone.
    EXPECT_EQ(Levels().CurrentLevel, 2);
    EXPECT_EQ(Levels().CurrentFormationId(), -1);
    EXPECT_FALSE(SaveManager::HasEnemyStatsForLevel(1));
}

}
}
