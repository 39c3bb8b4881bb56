/*
 * Runs a level through its whole life by clicking the real buttons: set-up, battle, settings,
 * leaving, and the failure of a set-up. Each test starts from the main menu, reaches the wanted
 * state through StartSetup or a direct state change, and then reads the managers, the scene and
 * the saved values. Many checks come a frame or more after the click, because spawning and
 * clearing take effect while the world steps.
 */
#include "tests/game/systems/LevelFlowFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/Unit.h"
#include "game/core/references/ComponentReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/DataManager.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/OrvexCastManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/SkillManager.h"
#include "game/managers/SoundManager.h"
#include "tests/support/LogCapture.h"


namespace GameTests {
namespace {

using Managers::SaveManager;

class LevelBaseTest : public LevelFlowFixture {
protected:
    // The play button, and the frames the spawned enemies take to join the battlefield.
    void StartSetup()
    {
        // Set-up hangs on the button's listeners, so invoking the click takes the same path as a
        // player does. A failed state check leaves only this helper, not the test that called it.
        Objects().startButton->onClick.Invoke();
        world->Step(3);
        ASSERT_EQ(Game().CurrentState(), GameState::Setup);
    }

    // The enemies and every other unit on the field but the hero.
    [[nodiscard]] static int UnitsBesideTheHero()
    {
        int count = 0;
        for (const auto* unit : Engine::Runtime::Current().FindObjectsByType<Characters::Unit>()) {
            if (unit->unitType != Characters::Unit::UnitType::Hero) {
                ++count;
            }
        }
        return count;
    }

    // Counts over every audio source in the scene, so a result of 0 proves that none is still
    // paused, whichever sound it plays.
    [[nodiscard]] static int PausedSources()
    {
        int paused = 0;
        for (const auto* source : Engine::Runtime::Current().FindObjectsByType<Engine::AudioSource>()) {
            paused += source->IsPaused() ? 1 : 0;
        }
        return paused;
    }

    // Looks the unit up on each call, so it also finds a hero that was created anew. Call it only
    // while a hero exists.
    [[nodiscard]] static Characters::Unit& Hero()
    {
        return *dynamic_cast<Characters::Unit*>(Core::ComponentReferences::Instance()->heroUnit.Get());
    }
};

TEST_F(LevelBaseTest, PlaySetsTheLevelUp)
{
    StartSetup();
    EXPECT_EQ(Objects().difficultyText->GetText(), "LEVEL 1");
    EXPECT_GT(Managers::BattleManager::Instance()->RemainingCapacity(), 0);
    EXPECT_GT(UnitsBesideTheHero(), 0);
    EXPECT_EQ(Objects().hero->GetTransform().Position().y, -3.75f);
    // An id of -1 stands for no saved formation, so any other value shows that set-up already
    // wrote the level to the store.
    EXPECT_NE(SaveManager::LoadFormationId(), -1) << "the level is saved at its set-up";
}

TEST_F(LevelBaseTest, TheFireVolleyButtonOfASetUpLevelCastsTheArchersVolley)
{
    StartSetup();
    Managers::BattleManager::Instance()->StartBattle();
    auto& energy = *Managers::EnergyManager::Instance();
    // Adds just the difference, so the battle holds exactly 4 whatever it began with; from 1 it
    // would add 3. The volley costs all 4, which is why 0 is expected afterwards.
    energy.IncreaseEnergy(4 - energy.CurrentEnergy());
    Objects().fireVolleyButton->onClick.Invoke();
    EXPECT_EQ(energy.CurrentEnergy(), 0);
    EXPECT_EQ(Managers::SkillManager::Instance()->RunningVolleys(), 1);
}

TEST_F(LevelBaseTest, TheBackButtonClearsTheFieldAndKeepsTheLevel)
{
    StartSetup();
    auto& battle = *Managers::BattleManager::Instance();
    // A unit type has to be selected before PlaceUnit has anything to place; both calls below use
    // this one selection.
    battle.SelectUnit(*Objects().pawnButton, Core::PrefabReferences::Instance()->pawnPrefab);
    battle.PlaceUnit({0.0f, -2.0f, 0.0f});
    battle.PlaceUnit({1.0f, -2.0f, 0.0f});
    ASSERT_EQ(battle.playerUnits.size(), 2u);
    // Formation and hero are remembered before leaving. The formation must be the same when the
    // level is set up again, and the hero must be the same object, not a new one.
    const int formation = Levels().CurrentFormationId();
    Engine::GameObject* hero = Objects().hero.Get();

    Objects().goBackButton->onClick.Invoke();
    world->Step();
    EXPECT_EQ(Game().CurrentState(), GameState::MainMenu);
    EXPECT_EQ(UnitsBesideTheHero(), 0) << "placed units and enemies are gone";
    EXPECT_EQ(Objects().hero.Get(), hero);
    // Clearing the field also has to give back the capacity of the two pawns, or the next set-up
    // would start with less room.
    EXPECT_EQ(battle.UsedCapacity(), 0);

    StartSetup();
    EXPECT_EQ(Levels().CurrentLevel, 1);
    EXPECT_EQ(Levels().CurrentFormationId(), formation);
}

TEST_F(LevelBaseTest, TheSettingsPanelPausesTheBattleAndShowsTheStoredSettings)
{
    // Changes the stored setting before the level starts, so the panel must read it from the store
    // to show OFF. Vibration is left alone and keeps its default ON.
    Managers::DataManager::Instance()->ToggleMusicStatus();
    StartSetup();
    Game().ChangeGameState(GameState::Battle);
    // A wrong text is planted so that the check passes only if opening the panel rewrites the
    // label.
    Objects().muteStatusText->SetText("stale");

    Objects().settingsButton->onClick.Invoke();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Objects().settingsPanel->ActiveSelf());
    EXPECT_EQ(Objects().muteStatusText->GetText(), "SOUNDS: OFF");
    EXPECT_EQ(Objects().vibrationStatusText->GetText(), "VIBRATIONS: ON");

    Objects().backgroundBlurButton->onClick.Invoke();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Objects().settingsPanel->ActiveSelf());
    // Closing must take the listener off again, otherwise each opening would add another and one
    // click would close several times.
    EXPECT_EQ(Objects().backgroundBlurButton->onClick.ListenerCount(), 0u);
}

TEST_F(LevelBaseTest, SoundsPauseWhileTheSettingsAreOpen)
{
    StartSetup();
    Game().ChangeGameState(GameState::Battle);
    // Something must be playing first, or there would be no source to pause and the count could
    // not rise above 0.
    Managers::SoundManager::Instance()->PlaySound(Core::Enums::Sound::RunningFire, 1.0f, true);
    Objects().settingsButton->onClick.Invoke();
    EXPECT_GT(PausedSources(), 0);
    Objects().backgroundBlurButton->onClick.Invoke();
    EXPECT_EQ(PausedSources(), 0);
}

TEST_F(LevelBaseTest, QuittingFromTheSettingsKeepsTheCountersAndResetsTheLevel)
{
    StartSetup();
    Game().ChangeGameState(GameState::Battle);
    // The wallet is read before the 75 is earned. Quitting must drop the level's earnings without
    // paying them out, so the total has to match this value again.
    const double wallet = Game().TotalPlayerCurrency();
    Game().AddCurrency(75.0, false);
    // Hurts the hero so that the full health found after quitting can only come from the reset.
    Hero().currentHealth = 1.0f;
    Objects().settingsButton->onClick.Invoke();
    Objects().mainMenuButton->onClick.Invoke();
    world->Step();

    EXPECT_EQ(Game().CurrentState(), GameState::MainMenu);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Game().EachLevelCurrency(), 0.0);
    EXPECT_EQ(Game().TotalPlayerCurrency(), wallet);
    EXPECT_EQ(UnitsBesideTheHero(), 0);
    EXPECT_EQ(Hero().currentHealth, Hero().maxHealth);
    EXPECT_TRUE(Systems::CoinAnimSystem::Instance()->isMainMenuClicked);
    EXPECT_FALSE(Objects().settingsPanel->ActiveSelf());
    EXPECT_EQ(SaveManager::LoadCurrentLevel(), 1);
    // Quitting counts as neither a win nor a defeat, so both streaks stay at 0 and the level stays
    // at 1.
    EXPECT_EQ(SaveManager::LoadConsecutiveDefeats(), 0);
    EXPECT_EQ(SaveManager::LoadConsecutiveWins(), 0);
}

TEST_F(LevelBaseTest, AHeroThatFellIsCreatedAgainAtItsPlaceWithFullHealth)
{
    StartSetup();
    Engine::GameObject* fallen = Objects().hero.Get();
    // The reference reads as empty only after the following step, and UnsetupLevel must find it
    // empty to take the path that creates a hero.
    Engine::Destroy(fallen);
    world->Step();
    ASSERT_FALSE(Objects().hero);

    Levels().UnsetupLevel();
    ASSERT_TRUE(Objects().hero);
    EXPECT_NE(Objects().hero.Get(), fallen);
    const Engine::Vector3 position = Objects().hero->GetTransform().Position();
    EXPECT_EQ(position.x, 0.0f);
    // The new hero stands at its resting place, y -3, and not at the y -3.75 that set-up moves it
    // to.
    EXPECT_EQ(position.y, -3.0f);
    EXPECT_EQ(Hero().currentHealth, Hero().maxHealth);
    EXPECT_EQ(Hero().unitType, Characters::Unit::UnitType::Hero);
    EXPECT_EQ(Objects().hero->GetTransform().Parent(), &Objects().mainMapCanvas->GetTransform());
}

TEST_F(LevelBaseTest, AFailedSetUpIsLoggedAndReturnsToTheMainMenu)
{
    // Capturing starts before the broken file is loaded, so messages from the load and from the
    // set-up both land in it.
    TestSupport::LogCapture log;
    Levels().formationJsonFile = "{ not a formation file";
    Levels().LoadFormationsFromJson();

    Objects().startButton->onClick.Invoke();
    world->Step(3);
    EXPECT_EQ(Game().CurrentState(), GameState::MainMenu);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The level could not be set up"));
    // The back button gets its listener during set-up, so a count of 0 shows that set-up stopped
    // before binding and left nothing to undo.
    EXPECT_EQ(Objects().goBackButton->onClick.ListenerCount(), 0u) << "nothing of the level was bound";
}

}
}
