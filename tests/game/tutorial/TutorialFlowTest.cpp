/*
 * Drives the tutorial with taps and raised events, and checks which step is current, which
 * highlight is shown and what the store holds. One test plays the full run from a table of events;
 * the others take single transitions, such as the capacity gate, the chain of waits, the upgrade
 * purchase and two ways in which the tutorial has to end itself. State lives in singletons reached
 * through the fixture's accessors, so an event builds on what the events before it left behind.
 * Reordering the taps inside a test therefore changes which control is highlighted for the next
 * one.
 */
#include "tests/game/tutorial/TutorialFixture.h"

#include "engine/log/Log.h"
#include "engine/ui/ScrollView.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/systems/GrenadeSkillSystem.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace GameTests {
namespace {

// One event of a trace and the state expected right after it. Rows are not independent: a row's
// act starts from the state the previous row left.
struct TraceRow {
    const char* event;
    // The inline class keyword declares TutorialFlowTest in the enclosing namespace, so a row can
    // name the fixture before its definition further down.
    std::function<void(class TutorialFlowTest&)> act;
    int step;
    const char* shown;
    bool overlayCatchesTaps;
    float timeScale;
    // The record in the store after the event: its step, whether the battle started and the game state.
    int savedStep;
    bool savedBattleStarted;
    int savedState;
};

class TutorialFlowTest : public TutorialFixture {
public:
    // Steps the world after Victory and again after MainMenu, so frame work that belongs to the
    // first state runs before the second replaces it.
    void EndTheBattle()
    {
        Game().ChangeGameState(GameState::Victory);
        world->Step();
        Game().ChangeGameState(GameState::MainMenu);
        world->Step();
    }
    // Index 3 is the fourth row of the grid, which the trace calls the pawn's damage. The row has
    // to exist, so callers open the upgrade lesson first.
    void BuyTheTaughtRow() { Tap(CentreOf(BuyButton(3).Object())); }

    // Runs the rows in order and compares the live tutorial first, then its record. A failed
    // EXPECT lets the trace go on, while a missing record leaves this function at once; the
    // calling test still runs its remaining lines.
    void RunTrace(const std::vector<TraceRow>& rows)
    {
        for (const TraceRow& row : rows) {
            // All rows share the same check lines, so the event's text is what tells a failing row
            // from the others.
            SCOPED_TRACE(row.event);
            row.act(*this);
            EXPECT_EQ(Tutor().CurrentStep(), row.step);
            EXPECT_EQ(Shown(), row.shown);
            EXPECT_EQ(OverlayCatchesTaps(), row.overlayCatchesTaps);
            EXPECT_EQ(Engine::Time::TimeScale(), row.timeScale);
            const auto saved = Record();
            if (row.savedStep < 0) {
                EXPECT_FALSE(saved.has_value());
                // There is no record to dereference, so the row ends here.
                continue;
            }
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(saved->currentStep, row.savedStep);
            EXPECT_EQ(saved->battleStarted, row.savedBattleStarted);
            EXPECT_EQ(saved->lastGameState, row.savedState);
            // This flag has no column because it is expected to be false in every row with a
            // record, even after the purchase.
            EXPECT_FALSE(saved->wasUpgradeTaught);
        }
    }
};

// Plain integers, because the record keeps its last game state as a number and not as the enum.
constexpr int InSetup = 1;
constexpr int InUpgrade = 6;
constexpr int InMainMenu = 0;

TEST_F(TutorialFlowTest, AFreshRunFromTheFirstTapToTheNextLevel)
{
    // The stored step may trail the live one. After the grenade tap the tutorial is at step 5
    // while the record still holds 4, and the tap on the upgrades tab then stores 6. The stored
    // game state likewise stays at InSetup throughout the battle. Step 3 spans two rows because
    // one pawn and one archer do not yet use the required capacity.
    RunTrace({
        {"start", [](TutorialFlowTest&) {}, 0, "PawnSelected", true, 1.0f, -1, false, 0},
        {"tap the pawn button", [](TutorialFlowTest& t) { t.TapHighlight(); }, 1, "PlacePawn", false, 1.0f, 1, false, InSetup},
        {"place the pawn", [](TutorialFlowTest& t) { t.TapGhost(0); }, 2, "ArcherSelected", true, 1.0f, 2, false, InSetup},
        {"tap the archer button", [](TutorialFlowTest& t) { t.TapHighlight(); }, 3, "PlaceArcher", false, 1.0f, 3, false, InSetup},
        {"place an archer", [](TutorialFlowTest& t) { t.TapGhost(1); }, 3, "PlaceArcher", false, 1.0f, 3, false, InSetup},
        {"place the second archer", [](TutorialFlowTest& t) { t.TapGhost(2); }, 4, "DeleteUnit", false, 1.0f, 4, false, InSetup},
        {"tap the battle button", [](TutorialFlowTest& t) { t.TapHighlight(); }, 4, "", false, 1.0f, 4, true, InSetup},
        {"energy reaches two", [](TutorialFlowTest&) { Managers::EnergyManager::Instance()->IncreaseEnergy(2); }, 4, "GrenadeTapped", false,
         0.0f, 4, true, InSetup},
        {"tap the grenade button", [](TutorialFlowTest& t) { t.TapHighlight(); }, 5, "GrenadeTapped", false, 1.0f, 4, true, InSetup},
        {"the battle ends", [](TutorialFlowTest& t) { t.EndTheBattle(); }, 5, "UpgradesTabClicked", true, 1.0f, 4, true, InSetup},
        {"tap the upgrades tab", [](TutorialFlowTest& t) { t.TapHighlight(); }, 6, "", true, 1.0f, 6, true, InUpgrade},
        {"the upgrade menu is built", [](TutorialFlowTest& t) { ASSERT_TRUE(t.WaitForUpgradeLesson()); }, 6, "OnUpgradeMenu", false, 1.0f, 6,
         true, InUpgrade},
        {"buy the pawn's damage", [](TutorialFlowTest& t) { t.BuyTheTaughtRow(); }, 6, "MainMenuTabClicked", true, 1.0f, 6, true, InUpgrade},
        {"tap the main-menu tab", [](TutorialFlowTest& t) { t.TapHighlight(); }, 6, "StartButtonClicked", true, 1.0f, 6, true, InMainMenu},
    });
    // The trace stops one tap short of the end: the tutorial is still active in the main menu
    // until the start button is tapped.
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_TRUE(Tutor().tutorialActive);

    TapHighlight();
    EXPECT_FALSE(Tutor().tutorialActive);
    EXPECT_EQ(State(), GameState::Setup) << "the start button enters the next level's set-up";
    // The fallback of 1 makes a missing key fail the check, so the 0 must really have been
    // written.
    EXPECT_EQ(Engine::Preferences::GetInt("FirstTime", 1), 0);
    ASSERT_TRUE(Record().has_value());
    // The record is kept and marked inactive rather than removed.
    EXPECT_FALSE(Record()->tutorialActive);
    EXPECT_FALSE(Tutor().tutorialStuffContainer->ActiveSelf());
    EXPECT_TRUE(Objects().deleteButton->Object().ActiveSelf());
    EXPECT_TRUE(Objects().catapultButtonContainer->ActiveSelf());
}

// Taps lead to step 3, then used capacities are passed straight to OnUnitPlaced, which checks the
// gate without placing further units.
TEST_F(TutorialFlowTest, ThePlacementLessonEndsOnlyWhenTheUsedCapacityIsExactlyFive)
{
    TapHighlight();
    TapGhost(0);
    TapHighlight();
    ASSERT_EQ(Tutor().CurrentStep(), 3);
    // The values lie on both sides of five. 6 is the telling one: a test for "at least five" would
    // let it through.
    for (const int used : {3, 4, 6}) {
        Tutor().OnUnitPlaced(used);
        EXPECT_EQ(Tutor().CurrentStep(), 3) << used;
        EXPECT_FALSE(Objects().battleButton->Interactable()) << used;
    }
    Tutor().OnUnitPlaced(5);
    EXPECT_EQ(Tutor().CurrentStep(), 4);
    EXPECT_EQ(Shown(), "DeleteUnit");
    EXPECT_TRUE(Objects().battleButton->Interactable());
    EXPECT_TRUE(Tutor().startBattleWhenReadyText->Object().ActiveInHierarchy());
    // Reaching step 4 also arms the first wait, the one for the start of the battle.
    EXPECT_EQ(Battle().OnBattleStatusChanged.SubscriberCount(), 1u);
}

// The waits form a chain: battle started, energy of two, grenade thrown, battle ended. A wait that
// is met drops its subscription and the next one is armed, so the subscriber counts show which
// link is current.
TEST_F(TutorialFlowTest, EachWaitFiresOnceAndOnlyOnItsOwnNews)
{
    TapHighlight();
    TapGhost(0);
    TapHighlight();
    TapGhost(1);
    TapGhost(2);
    auto& battleNews = Battle().OnBattleStatusChanged;
    auto& energyNews = Managers::EnergyManager::Instance()->OnEnergyChanged;
    ASSERT_EQ(battleNews.SubscriberCount(), 1u);

    battleNews.Raise(false);
    EXPECT_EQ(battleNews.SubscriberCount(), 1u) << "a false notice leaves the wait armed";
    // The highlight is on the battle button here; starting the battle hands the wait over from the
    // battle news to the energy news.
    TapHighlight();
    EXPECT_EQ(battleNews.SubscriberCount(), 0u);
    EXPECT_EQ(energyNews.SubscriberCount(), 1u);
    EXPECT_FALSE(Tutor().startBattleWhenReadyText->Object().ActiveSelf());

    energyNews.Raise(1);
    EXPECT_EQ(energyNews.SubscriberCount(), 1u) << "one energy is not enough";
    battleNews.Raise(true);
    EXPECT_EQ(energyNews.SubscriberCount(), 1u) << "a second battle notice arms nothing more";
    energyNews.Raise(2);
    EXPECT_EQ(energyNews.SubscriberCount(), 0u);
    auto& tapNews = Systems::GrenadeSkillSystem::Instance()->OnGrenadeThrownAuto;
    ASSERT_EQ(tapNews.SubscriberCount(), 1u);
    // The wait for the end of the battle must not be armed before the throw, or a battle ending
    // early would be counted here already.
    EXPECT_EQ(Game().OnBattleEnded.SubscriberCount(), 0u);
    // The first notice removes the subscription, so the second finds no listener and the step
    // stays at 5 instead of moving on to 6.
    tapNews.Raise(true);
    tapNews.Raise(true);
    EXPECT_EQ(Tutor().CurrentStep(), 5) << "one throw completes the lesson once";
    EXPECT_EQ(tapNews.SubscriberCount(), 0u);
    EXPECT_EQ(Game().OnBattleEnded.SubscriberCount(), 1u);

    EndTheBattle();
    EXPECT_EQ(Game().OnBattleEnded.SubscriberCount(), 0u);
    EXPECT_EQ(Shown(), "UpgradesTabClicked");
    Game().ChangeGameState(GameState::MainMenu);
    world->Step();
    EXPECT_EQ(Tutor().CurrentStep(), 5) << "entering the main menu again inserts nothing more";
}

// The upgrade lesson after each restart, with a wallet that cannot pay for any of its rows.
TEST_F(TutorialFlowTest, AnUnaffordableUpgradeLessonCanBeCompletedAfterEveryRestart)
{
    // With the battle started, the grenade taught and the upgrade state stored, the next start
    // leads straight to the upgrades tab.
    Seed([] {
        Tutorial::TutorialState state;
        state.currentStep = 6;
        state.tutorialActive = true;
        state.battleStarted = true;
        state.wasGrenadeTaught = true;
        state.lastGameState = InUpgrade;
        Managers::SaveManager::Instance()->SaveTutorialState(state);
    });
    // The hero's and the pawn's rows, the first six, are the lesson's; the cheapest of them is the one the wallet reaches.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Fetched inside the loop so that the pointer is not carried across the Restart at its
        // end.
        auto* upgrades = Managers::UpgradeManager::Instance();
        Game().SetTotalCurrency(0.0);
        ASSERT_EQ(Shown(), "UpgradesTabClicked");
        TapHighlight();
        ASSERT_TRUE(WaitForUpgradeLesson());
        int cheapestRow = 0;
        double cheapest = 0.0;
        for (int row = 0; row < 6; ++row) {
            const auto& container = *Grid()->allContainers[static_cast<std::size_t>(row)];
            const double price = upgrades->FindGroup(container.GroupId())->GetUpgradeCost(container.UpgradeKey());
            // Row 0 sets the starting price whatever it is; the strict comparison then keeps the
            // earlier row when two prices are equal.
            if (row == 0 || price < cheapest) {
                cheapest = price;
                cheapestRow = row;
            }
        }
        // The balance went from zero to exactly the lowest price, with nothing to spare. This is
        // why the purchase below has to leave exactly 0.0.
        EXPECT_EQ(Game().TotalPlayerCurrency(), cheapest);
        EXPECT_TRUE(BuyButton(cheapestRow).Interactable());
        EXPECT_FALSE(BuyButton(6).Interactable()) << "the archer's rows are not taught";
        Tap(CentreOf(BuyButton(cheapestRow).Object()));
        EXPECT_EQ(Game().TotalPlayerCurrency(), 0.0);
        EXPECT_EQ(Shown(), "MainMenuTabClicked");
        EXPECT_TRUE(Grid()->scrollRect->vertical);
        EXPECT_TRUE(Objects().upgradesTabButton->Interactable());
        Restart();
    }
}

TEST_F(TutorialFlowTest, AFailingReactionEndsTheTutorialAndLeavesAnOrdinaryGame)
{
    // An ASSERT inside the helper would return from the helper alone; this wrapper stops the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(OpenTheUpgradeLessonAfterARestart());
    BuyTheTaughtRow();
    ASSERT_EQ(Shown(), "MainMenuTabClicked");
    TestSupport::LogCapture log;
    // Leaving for the main menu raises this event, so the exception is thrown in the middle of the
    // reaction to the tap below.
    const auto failing = Game().OnBattleEnded.Subscribe([](bool) { throw std::runtime_error("a broken listener"); });
    TapHighlight();
    // Removed before the checks, so that the subscriber count of zero further down speaks for the
    // tutorial's own subscriptions.
    Game().OnBattleEnded.Unsubscribe(failing);

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "a broken listener"));
    EXPECT_FALSE(Tutor().tutorialActive);
    EXPECT_FALSE(Tutor().tutorialStuffContainer->ActiveSelf());
    EXPECT_EQ(Engine::Preferences::GetInt("FirstTime", 1), 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    for (const auto* tab : {&Objects().upgradesTabButton, &Objects().mainMenuTabButton, &Objects().bossTabButton}) {
        EXPECT_TRUE((*tab)->Interactable());
    }
    EXPECT_TRUE(Objects().battleButton->Interactable());
    EXPECT_TRUE(Objects().archerButton->Interactable());
    EXPECT_TRUE(Objects().settingsButton->Interactable());
    EXPECT_EQ(Game().OnBattleEnded.SubscriberCount(), 0u);

    ASSERT_TRUE(world->StepUntil([] { return Objects().mainMenuGroup->ActiveInHierarchy(); }));
    // Invoked directly because the tutorial is over and there is no highlight left to tap.
    Objects().startButton->onClick.Invoke();
    world->Step();
    EXPECT_EQ(State(), GameState::Setup);
    EXPECT_TRUE(Objects().deleteButton->Object().ActiveInHierarchy()) << "an ordinary set-up";
}

TEST_F(TutorialFlowTest, AnUpgradeMenuWithoutTheTaughtRowEndsTheTutorialInsteadOfWaitingForever)
{
    SeedTheUpgradeResume();
    // The groups are cut down before the tap builds the menu, so the pawn's rows, and with them
    // the taught one, are never created.
    std::erase_if(Managers::UpgradeManager::Instance()->UpgradeGroups, [](const auto& group) { return group.first != "hero"; });
    TestSupport::LogCapture log;
    TapHighlight();
    // Waits for the tutorial to give up. If it kept looking for the row, this wait would fail
    // instead.
    ASSERT_TRUE(world->StepUntil([] { return !Tutor().tutorialActive; }));

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "without the row the lesson teaches"));
    EXPECT_EQ(Engine::Preferences::GetInt("FirstTime", 1), 0);
    EXPECT_TRUE(Objects().mainMenuTabButton->Interactable());
    EXPECT_TRUE(Grid()->scrollRect->vertical);
    EXPECT_FALSE(Tutor().teachingUpgrade);
    EXPECT_TRUE(BuyButton(1).Interactable()) << "the rows keep their own affordability again";
}

}
}
