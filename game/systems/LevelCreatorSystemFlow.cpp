/*
 * Drives an ordinary level from the play button to the payout. Play starts an asynchronous set-up
 * that loads upgrades, fixes enemy statistics, spawns the formation and binds the buttons; a
 * failure there undoes the set-up and returns to the main menu. OnLevelComplete moves the progress
 * on, saves it and opens the end panel. The panel's three buttons share _endPanelOpen, which the
 * first accepted action clears, so one battle cannot be settled twice.
 */
#include "game/systems/LevelCreatorSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/Unit.h"
#include "game/core/Utils.h"
#include "game/core/Visibility.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/AdSetupManager.h"
#include "game/managers/BattleManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/MapManager.h"
#include "game/managers/SoundManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/multiplier/MultiplierSlider.h"
#include "game/systems/HeroReset.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Systems {
namespace {

using Managers::GameManager;

constexpr Engine::Vector3 HeroSetupPosition{0.0f, -3.75f, 0.0f};

}

void LevelCreatorSystem::PlayButtonOnClick()
{
    Managers::SoundManager::PlayButtonClick();
    if (Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        if (Engine::GameObject* hero = objects->hero.Get()) {
            hero->GetTransform().SetPosition(HeroSetupPosition);
        }
    }
    // Cleared before the start, because the set-up can fail and set it before control returns
    // here. A flag left from an earlier failure would block the change to Setup.
    _setupFailed = false;
    SetupLevelOrReturn().Forget();
    // A set-up that failed before its first wait has already gone back to the main menu.
    if (!_setupFailed) {
        ChangeState(GameManager::GameState::Setup);
    }
}

Engine::Task<void> LevelCreatorSystem::SetupLevelOrReturn()
{
    std::string error;
    // PlayButtonOnClick does not wait for this task, so failures have to be dealt with here.
    try {
        co_await SetupLevel();
        co_return;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    Engine::Log::Error("The level could not be set up (" + error + "); back to the main menu.");
    // Covers a failure before the first wait, where PlayButtonOnClick has yet to choose its state
    // and must not switch to Setup over the main menu. After a later failure the game is already
    // in Setup, and the ChangeState below takes it back.
    _setupFailed = true;
    UnsetupLevel();
    ChangeState(GameManager::GameState::MainMenu);
}

Engine::Task<void> LevelCreatorSystem::SetupLevel()
{
    if (Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance()) {
        // Waited for because SetupEnemyStats derives the enemies from the player's upgrades.
        co_await upgrades->LoadUpgrades();
    }
    SetDifficultyText(CurrentLevel);
    SetupEnemyStats();
    // A level without enemies would be won by the first tap on the battle button.
    if (Formations().Empty()) {
        throw std::runtime_error("no formation to play: " + FormationError());
    }
    SpawnEnemiesInFormation();
    // Saved after spawning, since that is when a new formation id is chosen. Saving earlier would
    // miss the id, and a restart could bring a different formation.
    SaveLevel();
    SetupEventListeners();
    AddButtonListeners();
}

void LevelCreatorSystem::SetDifficultyText(int level)
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (Engine::Text* text = objects != nullptr ? objects->difficultyText.Get() : nullptr) {
        text->SetText("LEVEL " + std::to_string(level));
    }
}

void LevelCreatorSystem::SetupEventListeners()
{
    Engine::Handle<LevelCreatorSystem> self(this);
    BindBackButton([self] {
        if (LevelCreatorSystem* levels = self.Get()) {
            levels->ExitButtonOnClick();
        }
    });
}

void LevelCreatorSystem::ExitButtonOnClick()
{
    Managers::SoundManager::PlayButtonClick();
    // Placed units are not registered with the battlefield until the battle starts, so clearing the
    // battlefield alone would leave them standing.
    if (Managers::BattleManager* battle = Managers::BattleManager::Instance()) {
        for (Characters::Unit* unit : battle->playerUnits) {
            if (unit != nullptr) {
                Engine::Destroy(&unit->Object());
            }
        }
    }
    UnsetupLevel();
    ChangeState(GameManager::GameState::MainMenu);
    if (Managers::BattleManager* battle = Managers::BattleManager::Instance()) {
        battle->ResetUnitSlider();
    }
    if (GameManager* game = GameManager::Instance()) {
        game->SetMainMenuText();
    }
}

void LevelCreatorSystem::OnLevelComplete(bool playerWon)
{
    // Logged before UpdateGameState, which raises CurrentLevel on a win; afterwards the message
    // would name the next level.
    Engine::Log::Info("Level " + std::to_string(CurrentLevel) + (playerWon ? " won" : " lost") + ", gold earned " +
                      std::to_string(Core::Utils::ToInt64(LevelGold())));
    DidPlayerWin = playerWon;
    // Has to precede FinalizeLevel, which saves the counters changed here.
    UpdateGameState(playerWon);
    SetEndGameUI(playerWon);
    FinalizeLevel();
    // Opened last, so the panel's buttons are ignored until the result is recorded and shown.
    _endPanelOpen = true;
}

void LevelCreatorSystem::FinalizeLevel()
{
    HeroReset::AfterBattle();
    SaveLevel();
}

void LevelCreatorSystem::SetEndGameUI(bool playerWon)
{
    const double gold = LevelGold();
    ShowEndPanelGold(gold != 0.0);
    ShowEndPanelResult(playerWon, playerWon ? "You Won!" : "Better Luck Next Time", gold);
    // Only a boss level's panel offers more; it would otherwise keep the last boss level's amount.
    if (const Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        Core::Show(objects->earnMoreText, false);
    }
}

void LevelCreatorSystem::ClearMainMapCanvas() { DestroyRegisteredUnitsButHero(); }

void LevelCreatorSystem::OnContinueClicked()
{
    if (!_endPanelOpen) {
        return;
    }
    _endPanelOpen = false;
    BaseLevelManager::OnContinueClicked();
    ChangeState(GameManager::GameState::MainMenu);
}

void LevelCreatorSystem::OnMultiplierClaimClicked()
{
    if (!_endPanelOpen) {
        return;
    }
    Managers::AdSetupManager* ads = Managers::AdSetupManager::Instance();
    Multiplier::MultiplierSlider* slider = Multiplier::MultiplierSlider::Instance();
    // Without an ad manager the panel stays open, so Continue and Skip still work.
    if (ads == nullptr) {
        return;
    }
    // The bar stops under the player's tap; it sweeps on only if no reward comes.
    if (slider != nullptr) {
        slider->HoldForClaim();
    }
    Engine::Handle<LevelCreatorSystem> self(this);
    // The panel still counts as open while the ad is pending, which leaves Skip available. The
    // reward callback therefore tests the flag again and clears it before paying: if Skip came
    // first, a late reward does nothing. The second callback restarts the bar only while the panel
    // is open.
    ads->ShowRewardedAd(
        [self] {
            LevelCreatorSystem* levels = self.Get();
            if (levels != nullptr && levels->_endPanelOpen) {
                levels->_endPanelOpen = false;
                levels->ClaimAfterReward().Forget();
            }
        },
        [self] {
            LevelCreatorSystem* levels = self.Get();
            Multiplier::MultiplierSlider* bar = Multiplier::MultiplierSlider::Instance();
            if (levels != nullptr && levels->_endPanelOpen && bar != nullptr) {
                bar->ResumeAfterNoReward();
            }
        });
}

Engine::Task<void> LevelCreatorSystem::ClaimAfterReward()
{
    BaseClaim();
    const Multiplier::MultiplierSlider* slider = Multiplier::MultiplierSlider::Instance();
    // Comes before PayOut so that the new battlefield is saved together with the gold.
    AdvanceMapAfterWin();
    co_await PayOut(slider != nullptr ? slider->goldEarned : 0.0, GameManager::GameState::MainMenu);
}

void LevelCreatorSystem::OnSkipAdClicked()
{
    if (!_endPanelOpen) {
        return;
    }
    _endPanelOpen = false;
    // A claim still waiting for its reward is given up.
    if (Managers::AdSetupManager* ads = Managers::AdSetupManager::Instance()) {
        ads->ClearRewardedCallback();
    }
    Skip().Forget();
}

Engine::Task<void> LevelCreatorSystem::Skip()
{
    const Multiplier::MultiplierSlider* slider = Multiplier::MultiplierSlider::Instance();
    // The + 1 counts the skip now under way, so the ad is due once the stored count is one short
    // of AdSkipCycle. No callback is passed, and the payout below does not wait for the ad.
    if (slider != nullptr && slider->adSkipCount + 1 >= Multiplier::MultiplierSlider::AdSkipCycle) {
        if (Managers::AdSetupManager* ads = Managers::AdSetupManager::Instance()) {
            ads->ShowInterstitialAd(nullptr);
        }
    }
    BaseSkip();
    AdvanceMapAfterWin();
    co_await PayOut(LevelGold(), GameManager::GameState::MainMenu);
}

void LevelCreatorSystem::AdvanceMapAfterWin() const
{
    // Relies on the result OnLevelComplete stored; after a loss the battlefield stays, as the same
    // level is played again.
    if (DidPlayerWin) {
        if (Managers::MapManager* maps = Managers::MapManager::Instance()) {
            maps->SetupNextMap();
        }
    }
}

}
