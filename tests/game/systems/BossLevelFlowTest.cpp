/*
 * Follows the money and the progress of a boss level from its result to the boss menu and across a
 * restart. The fixture plays a level with a given gold and result; the tests then read the end
 * panel, press its buttons and restart to see what was stored. Two payments have to be kept apart:
 * the level's reward enters the wallet at the victory, while the battle's gold waits until a
 * button of the panel is pressed. Wallet checks therefore add both to a known starting amount.
 */
#include "tests/game/systems/BossLevelFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/core/references/ComponentReferences.h"
#include "game/managers/BossLevelGridManager.h"
#include "game/managers/SaveManager.h"
#include "game/ui/BossLevelItemUI.h"

#include <ostream>
#include <string>

namespace GameTests {
namespace {

using Managers::SaveManager;

class BossLevelFlowTest : public BossLevelFixture {
protected:
    void SetUp() override
    {
        BossLevelFixture::SetUp();
        // The scene has to be up before the wallet can be set; later totals are all measured from
        // this amount.
        Game().SetTotalCurrency(StartWallet);
        // With advertisements ready, a count of zero later means none was shown although one could
        // have been.
        WaitUntilAdsAreReady();
    }
};

struct ResultCase {
    const char* name;
    int level;
    bool won;
    double gold;
    double walletGain;
    const char* title;
    const char* coinText;
    const char* earnMore;
    // Zero for a loss and one for a win: the panel's pictures lie in pairs, loss first.
    std::size_t firstImage;
    int nextLevel;
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class BossResultTest : public BossLevelFlowTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(BossResultTest, TheEndPanelShowsTheRewardAndTheWalletHasItAtOnce)
{
    const ResultCase& c = GetParam();
    PlayBossLevel(c.level, c.won, c.gold);
    // Only the reward is in the wallet yet: the win at level 1 adds 500, and its 300 gold stays in
    // the level's own count.
    EXPECT_EQ(Game().TotalPlayerCurrency(), StartWallet + c.walletGain);
    EXPECT_EQ(Game().EachLevelCurrency(), c.gold) << "the battle's gold waits for the end panel";
    EXPECT_EQ(Objects().endGameTitle->GetText(), c.title);
    EXPECT_EQ(Objects().endGameCoinText->GetText(), c.coinText);
    // The label is twice the sum of the reward and the coin text's amount. At level 100 that is 2
    // × (5450 + 5450) = 21800, shown as 21.8K; for the loss with 300 gold it is 2 × (0 + 300) =
    // 600.
    EXPECT_EQ(Objects().earnMoreText->GetText(), c.earnMore);
    const auto& components = *Core::ComponentReferences::Instance();
    // A win takes entries 1, 3 and 5 of the list, a loss 0, 2 and 4.
    EXPECT_EQ(components.endPanelBackgroundEffect->GetSprite(), components.bgImages[c.firstImage]);
    EXPECT_EQ(components.endPanelTopImage->GetSprite(), components.bgImages[c.firstImage + 2]);
    EXPECT_EQ(components.endPanelCapImage->GetSprite(), components.bgImages[c.firstImage + 4]);
    // The gold of the battle picks the buttons, not the result: the win at level 100 without gold
    // shows the continue button just as a loss without gold does.
    const bool earned = c.gold != 0.0;
    EXPECT_EQ(Objects().multiplierSlider->ActiveSelf(), earned);
    EXPECT_EQ(Objects().multipleCoinsImage->ActiveSelf(), earned);
    EXPECT_EQ(Objects().continueButton->Object().ActiveSelf(), !earned);
    EXPECT_EQ(Objects().singleCoinImage->ActiveSelf(), !earned);
    EXPECT_EQ(Objects().noCoinText->Object().ActiveSelf(), !earned);
    EXPECT_TRUE(Objects().winPanel->ActiveSelf());
    EXPECT_EQ(Bosses().currentBossLevel, c.nextLevel);
    // The loss at level 4 still loads 1, because the fixture set that level in memory and nothing
    // wrote it to the store.
    EXPECT_EQ(SaveManager::LoadBossProgress(), c.won ? c.nextLevel : 1) << "a loss stores nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Results, BossResultTest,
    ::testing::Values(
        // 500 reward + 300 gold = 800; twice 500 + 800 is 2.6K.
        ResultCase{"WinAtLevel1", 1, true, 300.0, 500.0, "You Beat The Boss!", "800", "Earn More\n<sprite=0>2.6K", 1, 2},
        ResultCase{"LossAtLevel1", 1, false, 300.0, 0.0, "Better Luck Next Time..", "300", "Earn More\n<sprite=0>600", 0, 1},
        ResultCase{"LossWithoutGold", 4, false, 0.0, 0.0, "Better Luck Next Time..", "0", "Earn More\n<sprite=0>0", 0, 4},
        ResultCase{"WinAtLevel100StaysThere", 100, true, 0.0, 5450.0, "You Beat The Boss!", "5.45K", "Earn More\n<sprite=0>21.8K", 1, 100}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return info.param.name; });

enum class EndPath { Claim, Skip, Continue };

// The continue cases have no gold, since the panel offers that button only when nothing was
// earned.
struct PathCase {
    const char* name;
    EndPath path;
    bool won;
    double gold;
    int skipCountBefore;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class BossEndPanelPathTest : public BossLevelFlowTest, public ::testing::WithParamInterface<PathCase> {
protected:
    void SetUp() override
    {
        BossLevelFlowTest::SetUp();
        // Stored before the level is played, so the panel opens with this count already in place.
        SaveManager::SaveAdSkipCount(GetParam().skipCountBefore);
        // Both formats raise the same counter, so a single zero covers interstitial and rewarded
        // advertisements.
        Service().Events(Engine::AdMediation::Format::Interstitial).OnDisplayed.Subscribe([this](const std::string&, const Engine::AdInfo&) {
            ++advertisements;
        });
        Service().Events(Engine::AdMediation::Format::Rewarded).OnDisplayed.Subscribe([this](const std::string&, const Engine::AdInfo&) {
            ++advertisements;
        });
    }

    int advertisements = 0;
};

// Each path pays the battle's gold into the wallet and the store when it resolves, without an
// advertisement, and ends in the boss menu; a won level's reward and the next boss level were stored
// at the victory.
TEST_P(BossEndPanelPathTest, GoldRewardAndBossLevelReachTheStore)
{
    const PathCase& c = GetParam();
    const int mapBefore = MapIndex();
    PlayBossLevel(1, c.won, c.gold);

    // The 500 is the reward of level 1, which the victory has already paid.
    double expectedWallet = StartWallet + (c.won ? 500.0 : 0.0);
    switch (c.path) {
    case EndPath::Claim:
        Objects().multiplierClaimButton->onClick.Invoke();
        // The index is read after the click, so whichever cell the bar was on gives the factor: a
        // cell that pays 3 turns 40 gold into 120.
        expectedWallet += c.gold * Multiplier::MultiplierSlider::GetMultiplierValue(Bar().ClaimedIndex());
        break;
    case EndPath::Skip:
        Objects().skipAdButton->onClick.Invoke();
        expectedWallet += c.gold;
        break;
    case EndPath::Continue:
        Objects().continueButton->onClick.Invoke();
        break;
    }
    // No frame has run since the click, so the credit must happen inside the button's handler and
    // not at the end of the coin flight.
    EXPECT_EQ(Game().TotalPlayerCurrency(), expectedWallet) << "credited when the path resolves";
    ASSERT_TRUE(ReturnsToBossMenu());
    EXPECT_EQ(Game().TotalPlayerCurrency(), expectedWallet) << "the flight credits nothing again";
    EXPECT_EQ(Game().EachLevelCurrency(), 0.0);
    EXPECT_EQ(Objects().coinText->GetText(), Core::Utils::FormatCurrency(Core::Utils::ToInt64(expectedWallet)));
    EXPECT_FALSE(Objects().multiplierSlider->ActiveSelf());
    EXPECT_FALSE(Service().IsShowing());
    EXPECT_EQ(advertisements, 0);
    EXPECT_EQ(MapIndex(), mapBefore) << "a boss level keeps the battlefield";

    // After this the wallet, the boss level and the map come from the store, no longer from the
    // session that earned them.
    Restart();
    EXPECT_EQ(Game().TotalPlayerCurrency(), expectedWallet);
    EXPECT_EQ(Bosses().currentBossLevel, c.won ? 2 : 1);
    // A skip moves the count on by one and wraps at three: 2 becomes 0 and 1 becomes 2. Claiming
    // and continuing leave it alone.
    EXPECT_EQ(SaveManager::LoadAdSkipCount(), c.path == EndPath::Skip ? (c.skipCountBefore + 1) % 3 : c.skipCountBefore);
    EXPECT_EQ(MapIndex(), mapBefore);
}

INSTANTIATE_TEST_SUITE_P(Paths, BossEndPanelPathTest,
                         ::testing::Values(PathCase{"ClaimWon", EndPath::Claim, true, 40.0, 0},
                                           PathCase{"ClaimLost", EndPath::Claim, false, 40.0, 0},
                                           PathCase{"SkipWon", EndPath::Skip, true, 40.0, 2},
                                           PathCase{"SkipLost", EndPath::Skip, false, 40.0, 1},
                                           PathCase{"ContinueWon", EndPath::Continue, true, 0.0, 0},
                                           PathCase{"ContinueLost", EndPath::Continue, false, 0.0, 2}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

// The 300 gold is missing from the restarted wallet, as no button was pressed to pay it out.
TEST_F(BossLevelFlowTest, TheRewardReachesTheStoreWithTheNextBossLevelBeforeAnyButton)
{
    PlayBossLevel(1, true, 300.0);
    Restart();
    EXPECT_EQ(Game().TotalPlayerCurrency(), StartWallet + 500.0);
    EXPECT_EQ(Bosses().currentBossLevel, 2);
}

// The two kinds of level share one end panel: the boss's earn-more label must not stay on an
// ordinary level's panel, and an ordinary panel before must not keep it off the boss's.
TEST_F(BossLevelFlowTest, OnlyTheBossEndPanelShowsTheEarnMoreLabel)
{
    const auto earnMoreShown = [] { return Objects().earnMoreText->Object().ActiveSelf(); };
    PlayLevel(true, 40.0);
    EXPECT_FALSE(earnMoreShown()) << "an ordinary panel before any boss level";
    Objects().skipAdButton->onClick.Invoke();
    ASSERT_TRUE(ReturnsToMainMenu());

    PlayBossLevel(1, true, 300.0);
    EXPECT_TRUE(earnMoreShown());
    EXPECT_EQ(Objects().earnMoreText->GetText(), "Earn More\n<sprite=0>2.6K");
    Objects().skipAdButton->onClick.Invoke();
    ASSERT_TRUE(ReturnsToBossMenu());

    // The boss path ends in the boss menu, so the test goes to the main menu before it plays an
    // ordinary level.
    Game().ChangeGameState(GameState::MainMenu);
    world->Step();
    PlayLevel(false, 0.0);
    EXPECT_FALSE(earnMoreShown()) << "an ordinary panel after a boss level";
}

// The second skip and the claim after it come before any frame has run, when the panel is still
// open. A repeated action would show as gold above 30, a skip count of 2 or a boss level past 2.
TEST_F(BossLevelFlowTest, TheEndPanelButtonsActOnce)
{
    PlayBossLevel(1, true, 30.0);
    Objects().skipAdButton->onClick.Invoke();
    Objects().skipAdButton->onClick.Invoke();
    Objects().multiplierClaimButton->onClick.Invoke();
    ASSERT_TRUE(ReturnsToBossMenu());
    EXPECT_EQ(Game().TotalPlayerCurrency(), StartWallet + 500.0 + 30.0);
    EXPECT_EQ(SaveManager::LoadAdSkipCount(), 1);
    EXPECT_EQ(Bosses().currentBossLevel, 2);
}

TEST_F(BossLevelFlowTest, AfterAWinTheBossMenuOffersTheNextLevel)
{
    PlayBossLevel(1, true, 0.0);
    // Without gold the continue button is the one on show.
    Objects().continueButton->onClick.Invoke();
    ASSERT_TRUE(ReturnsToBossMenu());
    // The grid is looked up anew in every step, as it may not be there yet when the menu state
    // begins; its entries are read only after it has started.
    ASSERT_TRUE(world->StepUntil([] {
        const auto* grid = Engine::Runtime::Current().FindFirstObjectByType<Managers::BossLevelGridManager>();
        return grid != nullptr && grid->HasStarted();
    }));
    const auto* grid = Engine::Runtime::Current().FindFirstObjectByType<Managers::BossLevelGridManager>();
    const auto& entries = grid->contentRectTransform->Object().Children();
    // The menu lists just the level to play next, not the beaten one.
    ASSERT_EQ(entries.size(), 1u);
    const auto* entry = entries.front()->GetComponent<UI::BossLevelItemUI>();
    EXPECT_EQ(entry->levelText->GetText(), "Level 2");
    // Fifty more than level 1's 500; the same step over 99 levels gives the 5450 of level 100.
    EXPECT_EQ(entry->rewardText->GetText(), "<sprite=0>550");
}

}
}
