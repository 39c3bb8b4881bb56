/*
 * Puts a restored tutorial back on course. SetTutorialState copies the record into the manager and
 * then ends the tutorial, restarts it, shows the saved step or hands over to one of two resumes.
 * Both resumes start from the last step in the list, enter the main menu and hide leftover
 * overlays before the player sees a step.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/log/Log.h"
#include "game/core/Visibility.h"
#include "game/managers/GameManager.h"
#include "game/tutorial/Highlighter.h"
#include "game/tutorial/TutorialTriggers.h"

#include <exception>

namespace Tutorial {
namespace {

using Managers::GameManager;

void EnterMainMenu()
{
    if (GameManager* game = GameManager::Instance()) {
        game->ChangeGameState(GameManager::GameState::MainMenu);
    }
}

}

void TutorialManager::SetTutorialState(const TutorialState& state)
{
    _currentStep = state.currentStep;
    tutorialActive = state.tutorialActive;
    _waitingForBattleStart = state.waitingForBattleStart;
    _waitingForEnergy = state.waitingForEnergy;
    _waitingForGrenadeThrow = state.waitingForGrenadeThrow;
    _waitingForEndGame = state.waitingForEndGame;
    _waitingForUpgrade = state.waitingForUpgrade;
    _waitingForGrenadeExplosion = state.waitingForGrenadeExplosion;
    isFirstGrenadeThrow = state.isFirstGrenadeThrow;
    teachingUpgrade = state.teachingUpgrade;
    _wasGrenadeTaught = state.wasGrenadeTaught;
    _wasUpgradesTaught = state.wasUpgradeTaught;
    _restoredBattleStarted = state.battleStarted;

    if (!tutorialActive) {
        // Ended, but the first-run flag never reached the store: end it for good and let the game go on.
        EndTutorial();
        EnterMainMenu();
        return;
    }
    // The lesson sets it again when it runs; until then the upgrade rows keep their own affordability.
    teachingUpgrade = false;
    // The order of the tests matters. A record with the battle started and the grenade taught, but
    // not the upgrades, fails the first three and reaches ResumeUpgradeTutorial; one without a
    // battle start restarts unless the last state was Battle or Upgrade.
    const auto lastState = static_cast<GameManager::GameState>(state.lastGameState);
    if (state.battleStarted && !state.wasGrenadeTaught) {
        ResumeBattleTutorial();
    } else if (!state.battleStarted && lastState != GameManager::GameState::Battle && lastState != GameManager::GameState::Upgrade) {
        _currentStep = 0;
        StartTutorial();
    } else if (state.wasUpgradeTaught) {
        ShowCurrentStep(false);
    } else {
        ResumeUpgradeTutorial().Forget();
    }
}

void TutorialManager::HideForResume()
{
    Core::Show(clickBuffer, false);
    if (Highlighter* overlay = highlighter.Get()) {
        overlay->Object().SetActive(false);
    }
    Core::Show(capacityHighlighter, false);
    Core::Show(animationPlacementParentObj, false);
    if (TutorialPointer* hand = tutorialPointer.Get()) {
        hand->Object().SetActive(false);
    }
}

void TutorialManager::ResumeBattleTutorial()
{
    EnterMainMenu();
    // With 9 steps this is index 8; an empty list gives -1, which InList rejects.
    _currentStep = static_cast<int>(tutorialSteps.size()) - 1;
    if (InList(_currentStep)) {
        CompleteStep(tutorialSteps[static_cast<std::size_t>(_currentStep)].eventTrigger);
    } else {
        NextStep();
    }
    // The completed step's reaction may have put overlays up, so the hiding follows it, and
    // ShowCurrentStep comes last so that its own display survives.
    Raycasts(false);
    HideForResume();
    Core::Show(backgroundPanel, false);
    ShowCurrentStep(false);
}

Engine::Task<void> TutorialManager::ResumeUpgradeTutorial()
{
    std::string error;
    try {
        _currentStep = static_cast<int>(tutorialSteps.size()) - 1;
        EnterMainMenu();
        Raycasts(true);
        HideForResume();
        co_await Engine::NextFrame().BoundTo(this);
        // Replays the end of a battle: the reaction shows the modal overlay and inserts the
        // upgrades tab's step before the last one.
        HandleCustomEvent(TutorialTriggers::BattleEnded);
        co_return;
    } catch (const Engine::TaskCanceled&) {
        co_return;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    Abandon("the resume of the upgrade lesson", error);
}

}
