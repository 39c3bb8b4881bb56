/*
 * Runs the tutorial as an ordered list of steps and an index into it. Start resumes a stored state
 * or begins afresh; after that, highlight taps, unit placements and deletions reach CompleteStep,
 * which gives HandleCustomEvent the first say and otherwise shows and saves the next step. The
 * text, highlight and pointer follow the index only when told to, so code that changes the index
 * must also show or clear the step. These reactions run through Guarded, which turns an exception
 * into Abandon: the game's speed and controls are restored and play goes on without the tutorial.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/NumericConstants.h"
#include "game/core/Visibility.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UpgradeGridManager.h"
#include "game/systems/LevelCreatorSystem.h"
#include "game/tutorial/Highlighter.h"
#include "game/tutorial/LoadedUpgradeGrid.h"
#include "game/tutorial/PlacementPointer.h"
#include "game/tutorial/TutorialPointer.h"
#include "game/tutorial/TutorialTriggers.h"

#include <algorithm>
#include <exception>

namespace Tutorial {
namespace {

void SetInteractable(const Engine::Handle<Engine::Button>& button, bool interactable)
{
    if (Engine::Button* target = button.Get()) {
        target->SetInteractable(interactable);
    }
}

}

void TutorialManager::Start()
{
    // Shown before the state is known, since both a resumed and a new tutorial draw inside it;
    // EndTutorial hides it again.
    Core::Show(tutorialStuffContainer, true);
    Guarded("the tutorial's start", [this] {
        const Managers::SaveManager* saves = Managers::SaveManager::Instance();
        const auto record = saves != nullptr ? saves->LoadTutorialState() : std::nullopt;
        if (record) {
            SetTutorialState(*record);
        } else {
            StartTutorial();
        }
    });
}

void TutorialManager::Update()
{
    // Checked every frame because the conditions for the lesson can end while the game is held for
    // it.
    if (_frozenForGrenade && !GrenadeLessonCanRun()) {
        Guarded("the grenade lesson", [this] { DropGrenadeLesson(); });
    }
}

void TutorialManager::OnDestroy()
{
    DisarmAll();
    Core::Singleton<TutorialManager>::OnDestroy();
}

void TutorialManager::SetRaycasts(Engine::CanvasGroup* group, bool blocks)
{
    if (group != nullptr) {
        group->blocksRaycasts = blocks;
    }
}

void TutorialManager::Raycasts(bool blocks) const { SetRaycasts(highlighterCanvasGroup.Get(), blocks); }

void TutorialManager::ShowCurrentStep(bool isPanel)
{
    // After the last step the index equals the list's size, and nothing new is shown.
    if (!InList(_currentStep)) {
        return;
    }
    const TutorialStep step = tutorialSteps[static_cast<std::size_t>(_currentStep)];
    Engine::Log::Info("Tutorial step " + std::to_string(_currentStep) + ": " + step.eventTrigger);
    if (Engine::Text* label = instructionText.Get()) {
        label->SetText(step.instruction);
    }
    if (Highlighter* overlay = highlighter.Get()) {
        overlay->HighlightObject(step.highlightObject.Get(), step.eventTrigger, isPanel);
    }
    ShowPointerAnimation(step);
}

void TutorialManager::NextStep()
{
    // The index moves before the save, so the record names the step now on screen and a restart
    // resumes there.
    ++_currentStep;
    ShowCurrentStep(false);
    SaveProgress();
}

void TutorialManager::StepPastWithoutShowing()
{
    ++_currentStep;
    // The text, highlight and hand of the step left behind would otherwise stay on screen.
    ClearStep();
    SaveProgress();
}

void TutorialManager::ClearStep()
{
    if (Engine::Text* label = instructionText.Get()) {
        label->SetText("");
    }
    if (Highlighter* overlay = highlighter.Get()) {
        overlay->DisableHighlight();
    }
    Core::Show(tutorialPointer, false);
}

void TutorialManager::ShowModalOverlay()
{
    Core::Show(backgroundPanel, true);
    Core::Show(clickBuffer, true);
    Raycasts(true);
}

void TutorialManager::InsertStep(TutorialStep step, bool isPanel)
{
    // An index past the end appends: with five steps and an index of 7, the new step goes in at 5.
    const int at = std::clamp(_currentStep, 0, static_cast<int>(tutorialSteps.size()));
    _currentStep = at;
    // Inserted in front of the current step, which it postpones: at index 2 the new step becomes 2
    // and the old one 3, reached again by NextStep.
    tutorialSteps.insert(tutorialSteps.begin() + at, std::move(step));
    ShowCurrentStep(isPanel);
}

void TutorialManager::CompleteStep(const std::string& eventTrigger)
{
    // True means the trigger was dealt with there, including any change of step, so advancing here
    // as well would skip one.
    if (!HandleCustomEvent(eventTrigger)) {
        NextStep();
    }
}

void TutorialManager::SaveProgress() const
{
    if (Managers::SaveManager* saves = Managers::SaveManager::Instance()) {
        saves->SaveTutorialState(GetTutorialState());
    }
}

TutorialState TutorialManager::GetTutorialState() const
{
    TutorialState state;
    state.currentStep = _currentStep;
    state.tutorialActive = tutorialActive;
    state.waitingForBattleStart = _waitingForBattleStart;
    state.waitingForEnergy = _waitingForEnergy;
    state.waitingForGrenadeThrow = _waitingForGrenadeThrow;
    state.waitingForEndGame = _waitingForEndGame;
    state.waitingForUpgrade = _waitingForUpgrade;
    state.waitingForGrenadeExplosion = _waitingForGrenadeExplosion;
    state.isFirstGrenadeThrow = isFirstGrenadeThrow;
    state.teachingUpgrade = teachingUpgrade;
    if (const Managers::GameManager* game = Managers::GameManager::Instance()) {
        state.lastGameState = static_cast<int>(game->CurrentState());
    }
    const Managers::BattleManager* battle = Managers::BattleManager::Instance();
    // The restored flag keeps a battle start from an earlier session in the record even when the
    // battle manager reports none.
    state.battleStarted = _restoredBattleStarted || (battle != nullptr && battle->BattleStarted());
    state.wasGrenadeTaught = _wasGrenadeTaught;
    return state;
}

void TutorialManager::OnHighlightedObjectClicked(const std::string& eventTrigger)
{
    // A trigger that no longer matches the current step is dropped, so a late tap cannot advance
    // the tutorial.
    if (!Reacts() || !InList(_currentStep) || tutorialSteps[static_cast<std::size_t>(_currentStep)].eventTrigger != eventTrigger) {
        return;
    }
    // A copy: the highlight's own trigger changes as soon as the reaction shows another step.
    Guarded("a tap on the highlight", [this, trigger = eventTrigger] { CompleteStep(trigger); });
}

void TutorialManager::OnUnitPlaced(int usedCapacity)
{
    if (!Reacts() || !InList(_currentStep)) {
        return;
    }
    // A copy, because inserting into tutorialSteps during the reaction can move its elements, and
    // because the trigger is needed again below after the index may have moved.
    const TutorialStep entry = tutorialSteps[static_cast<std::size_t>(_currentStep)];
    // Capturing the local entry by reference works because Guarded calls the function before it
    // returns.
    Guarded("a placement", [this, &entry, usedCapacity] {
        PlacementPointer* placement = placementPointer.Get();
        if (IsFirstUnit()) {
            Core::Show(tutorialPointer, false);
            CompleteStep(entry.eventTrigger);
            Raycasts(true);
            ++_unitIndex;
            // Passing true only hides ghost 0; the hand is then hidden separately.
            if (placement != nullptr) {
                placement->ShowPlacementAnimation(_unitIndex, true);
                Core::Show(placement->pointerRect, false);
            }
            if (Managers::BattleManager* battle = Managers::BattleManager::Instance()) {
                battle->DeselectCurrentButton();
            }
            Core::Show(pawnBlocker, false);
        } else {
            ++_unitIndex;
            if (placement != nullptr) {
                placement->ShowPlacementAnimation(_unitIndex, false);
            }
        }
        // Tested after both branches, so a first placement that fills the capacity also gets here.
        // The match is exact: only the placement that brings the used capacity to this value
        // finishes the step.
        if (usedCapacity == Core::NumericConstants::TutorialUnitCapacity) {
            CompleteStep(entry.eventTrigger);
            if (placement != nullptr) {
                Core::Show(placement->pointerRect, false);
            }
            // The overlay stops catching taps and its panels go, so the controls beneath can be
            // reached before the wait for the battle's start is armed.
            Raycasts(false);
            Core::Show(clickBuffer, false);
            Core::Show(backgroundPanel, false);
            ArmBattleStartWait();
        }
    });
}

void TutorialManager::OnUnitDeleted()
{
    if (!Reacts() || !InList(_currentStep)) {
        return;
    }
    Guarded("a deletion", [this] { CompleteStep(tutorialSteps[static_cast<std::size_t>(_currentStep)].eventTrigger); });
}

void TutorialManager::SetButtonAvailability(bool isAvailable)
{
    // The two unit buttons stay visible but stop reacting, whereas the back button and the energy
    // container are hidden altogether.
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects == nullptr) {
        return;
    }
    SetInteractable(objects->archerButton, isAvailable);
    SetInteractable(objects->catapultButton, isAvailable);
    Core::Show(objects->goBackButton, isAvailable);
    Core::Show(objects->adEnergyButtonContainer, isAvailable);
}

void TutorialManager::SetBottomTabButtonAvailability(bool status)
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects == nullptr) {
        return;
    }
    SetInteractable(objects->upgradesTabButton, status);
    SetInteractable(objects->mainMenuTabButton, status);
    SetInteractable(objects->bossTabButton, status);
}

void TutorialManager::StartTutorial()
{
    tutorialActive = true;
    SetButtonAvailability(false);
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects != nullptr) {
        Core::Show(objects->catapultButtonContainer, false);
    }
    // Opens the level through the same handler as the play button, so the first step appears over
    // a prepared level.
    if (Systems::LevelCreatorSystem* levels = Systems::LevelCreatorSystem::Instance()) {
        levels->PlayButtonOnClick();
    }
    if (objects != nullptr) {
        // Comes after the level is opened, so the button ends up disabled whatever that call did
        // to it.
        SetInteractable(objects->battleButton, false);
    }
    Core::Show(highlighter, true);
    Core::Show(capacityHighlighter, true);
    Core::Show(backgroundPanel, true);
    // Nothing is saved yet; leaving before the first step is completed starts the tutorial from
    // the beginning next time, unless something else has stored a state.
    ShowCurrentStep(false);
}

void TutorialManager::EndTutorial()
{
    // Cleared first, so that everything called below already sees the tutorial as over.
    tutorialActive = false;
    ClearStep();
    Core::Show(tutorialStuffContainer, false);
    SetButtonAvailability(true);
    if (const Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        Core::Show(objects->catapultButtonContainer, true);
        Core::Show(objects->deleteButton, true);
    }
    if (Managers::SaveManager* saves = Managers::SaveManager::Instance()) {
        saves->SetFirstTime();
    }
}

void TutorialManager::Guarded(const char* what, const std::function<void()>& step)
{
    // Runs the step at once and lets no exception out of it, so a failing lesson cannot break the
    // game callback that triggered it.
    try {
        step();
    } catch (const std::exception& failure) {
        Abandon(what, failure.what());
    } catch (...) {
        Abandon(what, "an unknown error");
    }
}

void TutorialManager::Abandon(const std::string& what, const std::string& error)
{
    if (_abandoned) {
        return;
    }
    // Set before the tidying, so a further failure reported meanwhile returns at once instead of
    // starting the tidying again.
    _abandoned = true;
    Engine::Log::Error("The tutorial failed at " + what + " (" + error + "); it ends and the game goes on without it.");
    // Waits go first, so none can resume a lesson while the rest is being undone.
    DisarmAll();
    _frozenForGrenade = false;
    // A failure during the grenade lesson may leave the game frozen, and nothing later in this
    // method would set time running again.
    Engine::Time::SetTimeScale(1.0f);
    SetGrenadeTeaching(false, false);
    teachingUpgrade = false;
    SetBottomTabButtonAvailability(true);
    // The grid exists only while its scene is loaded; if it does, scrolling and the containers'
    // own state are restored, as the upgrade lesson may have locked them.
    if (Managers::UpgradeGridManager* grid = LoadedUpgradeGrid::Find()) {
        if (Engine::ScrollView* scroll = grid->scrollRect.Get()) {
            scroll->vertical = true;
        }
        grid->CheckContainerInteractable();
    }
    if (const Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        SetInteractable(objects->battleButton, true);
        SetInteractable(objects->settingsButton, true);
    }
    Core::Show(startBattleWhenReadyText, false);
    // Abandon is called from Guarded's catch blocks, where a new exception would not be caught by
    // the same try, so this one is logged here.
    try {
        EndTutorial();
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("The tutorial could not tidy up after its failure: ") + failure.what());
    }
}

}
