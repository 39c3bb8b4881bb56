/*
 * Checks the grenade lesson, which stops game time once energy reaches two during the tutorial
 * battle. A parameterised test disturbs the battle before or during that freeze and requires time
 * to run again, the teaching flags to be cleared and the upgrades lesson to follow. A separate
 * test resumes from a stored record and covers the variant that teaches dragging. Both end by
 * entering the main menu, since that is where the next highlight shows that the tutorial is not
 * stuck.
 */
#include "tests/game/tutorial/TutorialFixture.h"

#include "game/characters/Unit.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/UnitManager.h"
#include "game/systems/GrenadeSkillSystem.h"

#include <functional>

namespace GameTests {
namespace {

Systems::GrenadeSkillSystem& Grenade() { return *Systems::GrenadeSkillSystem::Instance(); }
Managers::UnitManager& Units() { return *Managers::UnitManager::Instance(); }

// Sets the death flag and leaves the units in their list, so the lesson has to look at the flag
// and not at whether the list is empty.
void KillEveryEnemy()
{
    for (Characters::Unit* enemy : Units().EnemyUnits) {
        enemy->isUnitDead = true;
    }
}

// One way to disturb the battle. Either hook may be null, and the test skips a null one.
struct StrandCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // Done before energy reaches two, or while the game stands still for the lesson.
    std::function<void()> beforeTheLesson;
    std::function<void(TestSupport::GameWorld&)> whileFrozen;
    // Also decides the expected step: 5 when the lesson was shown and then dropped, 4 when it
    // never appeared.
    bool lessonShown;
};

class GrenadeLessonStrandTest : public TutorialFixture, public ::testing::WithParamInterface<StrandCase> {};

// Whatever happens to the battle around it, the lesson never leaves the game frozen nor the tutorial stuck.
TEST_P(GrenadeLessonStrandTest, TheLessonIsDroppedCleanlyAndTheTutorialGoesOnToTheUpgrades)
{
    const StrandCase& c = GetParam();
    PlaceTheArmyAndStartTheBattle();
    ASSERT_EQ(State(), GameState::Battle);
    if (c.beforeTheLesson) {
        c.beforeTheLesson();
    }
    Managers::EnergyManager::Instance()->IncreaseEnergy(2);
    EXPECT_EQ(Shown(), c.lessonShown ? "GrenadeTapped" : "");
    if (c.whileFrozen) {
        // Proves that the freeze took place; without it the later check for a time scale of 1
        // could pass although nothing had been frozen.
        ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);
        c.whileFrozen(*world);
        // One step must be enough for the lesson to notice the change, even though game time
        // stands still.
        world->Step();
    }

    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Tutor().backgroundPanel->ActiveSelf());
    EXPECT_FALSE(Tutor().tutorialPointer->Object().ActiveSelf());
    EXPECT_TRUE(Objects().settingsButton->Interactable());
    EXPECT_FALSE(Grenade().IsTeachingAutoTargeting);
    EXPECT_FALSE(Grenade().IsTeachingManualTargeting);
    EXPECT_EQ(Grenade().OnGrenadeThrownAuto.SubscriberCount(), 0u);
    // Shown or not, the lesson leaves the wait for the battle's end armed. The move to the main
    // menu below depends on it.
    EXPECT_EQ(Game().OnBattleEnded.SubscriberCount(), 1u);
    EXPECT_EQ(Tutor().CurrentStep(), c.lessonShown ? 5 : 4) << "past the lesson's step when it was shown";

    Game().ChangeGameState(GameState::MainMenu);
    world->Step();
    EXPECT_EQ(Shown(), "UpgradesTabClicked");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GrenadeLessonStrandTest,
    ::testing::Values(StrandCase{"NoEnemyAtEnergyTwo", KillEveryEnemy, nullptr, false},
                      StrandCase{"NoHeroAtEnergyTwo", [] { Units().isHeroDead = true; }, nullptr, false},
                      StrandCase{"TheHeroDiesWhileFrozen", nullptr, [](TestSupport::GameWorld&) { Units().isHeroDead = true; }, true},
                      StrandCase{"TheLastEnemyDiesWhileFrozen", nullptr, [](TestSupport::GameWorld&) { KillEveryEnemy(); }, true},
                      StrandCase{"TheBattleIsLostWhileFrozen", nullptr,
                                 [](TestSupport::GameWorld&) { Managers::GameManager::Instance()->ChangeGameState(Managers::GameManager::GameState::Defeat); }, true}),
    [](const auto& info) { return info.param.name; });

// After a restart past the tutorial battle's start, the next battle teaches aiming by hand.
TEST_F(TutorialFixture, AfterABattleResumeTheNextBattleTeachesTheDragAndGoesOnToTheUpgrades)
{
    // The battle counts as started but the grenade as not taught, so the resumed tutorial still
    // owes the grenade lesson.
    Seed([] {
        Tutorial::TutorialState state;
        state.currentStep = 4;
        state.tutorialActive = true;
        state.battleStarted = true;
        state.lastGameState = 1;
        Managers::SaveManager::Instance()->SaveTutorialState(state);
    });
    ASSERT_TRUE(world->StepUntil([] { return Objects().mainMenuGroup->ActiveInHierarchy(); }));
    Objects().startButton->onClick.Invoke();
    // The enemies join the battle's lists in their first frames.
    world->Step(5);
    ASSERT_EQ(State(), GameState::Setup);
    EXPECT_FALSE(Objects().deleteButton->Object().ActiveInHierarchy()) << "the tutorial still runs";
    // The test places no units itself. The first three presses only warn, and the fourth fills the
    // capacity and starts the battle.
    for (int press = 0; press < 4; ++press) {
        Objects().battleButton->onClick.Invoke();
    }
    ASSERT_EQ(State(), GameState::Battle) << "three warnings, then the capacity is filled with pawns";
    EXPECT_EQ(Battle().UsedCapacity(), 5);

    Managers::EnergyManager::Instance()->IncreaseEnergy(2);
    EXPECT_EQ(Shown(), "GrenadeDragged");
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Grenade().IsTeachingManualTargeting);
    EXPECT_FALSE(Grenade().IsTeachingAutoTargeting);
    EXPECT_TRUE(Tutor().tutorialPointer->Object().ActiveSelf()) << "the drag hint points at an enemy";

    // Stands for a finished drag: the notice alone must end the freeze and clear the teaching
    // flag.
    Grenade().OnGrenadeThrownManual.Raise(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Grenade().IsTeachingManualTargeting);
    ASSERT_TRUE(Record().has_value());
    // This flag makes a later restart resume at the upgrades instead of repeating the battle.
    EXPECT_TRUE(Record()->wasGrenadeTaught);
    EXPECT_EQ(Game().OnBattleEnded.SubscriberCount(), 1u) << "the drag lesson goes on to the upgrades without a restart";

    Game().ChangeGameState(GameState::MainMenu);
    world->Step();
    EXPECT_EQ(Shown(), "UpgradesTabClicked");
}

}
}
