/*
 * Carries out what each completed tutorial trigger does to the game and runs the upgrade lesson.
 * HandleCustomEvent matches the trigger, adjusts overlays and managers, and then arms the next
 * wait or inserts the next step. Opening the upgrade menu starts WaitForUpgradeSceneToLoad, which
 * hands over to TeachUpgrading once the rows are built; the UpgradeMade reaction later gives back
 * the tabs and scrolling that the lesson took away. ShowPointerAnimation uses the same triggers to
 * choose the hand's movement.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/StringConstants.h"
#include "game/core/Visibility.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UpgradeGridManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/systems/LevelCreatorSystem.h"
#include "game/tutorial/Highlighter.h"
#include "game/tutorial/LoadedUpgradeGrid.h"
#include "game/tutorial/PlacementPointer.h"
#include "game/tutorial/TutorialTriggers.h"
#include "game/ui/UpgradeContainer.h"

#include <limits>
#include <stdexcept>
#include <string_view>

namespace Tutorial {
namespace {

using Managers::GameManager;
using Triggers = TutorialTriggers;

// A missing button gives an empty handle, so its step can still be inserted; ShowPointerAnimation
// then returns without moving the hand.
Engine::Handle<Engine::GameObject> ObjectOf(const Engine::Handle<Engine::Button>& button)
{
    Engine::Button* target = button.Get();
    return target != nullptr ? Engine::Handle<Engine::GameObject>(&target->Object()) : Engine::Handle<Engine::GameObject>{};
}

void ChangeTab(GameManager::GameState state)
{
    if (GameManager* game = GameManager::Instance()) {
        game->HandleBottomTabButtonClick(state);
    }
}

// Decides three things at once: which rows stay enabled, which prices count for the wallet top-up
// and which rows are rechecked after it.
bool IsLessonRow(const UI::UpgradeContainer& row)
{
    return row.GroupId() == Core::StringConstants::Pawn || row.GroupId() == Core::StringConstants::Hero;
}

// Ignores a missing grid or scroll view, so the UpgradeMade reaction can pass on the result of
// Find unchecked.
void SetScrolling(Managers::UpgradeGridManager* grid, bool vertical)
{
    Engine::ScrollView* scroll = grid != nullptr ? grid->scrollRect.Get() : nullptr;
    if (scroll != nullptr) {
        scroll->vertical = vertical;
    }
}

}

// A false result leaves the advance to CompleteStep, while a direct caller such as
// FinishGrenadeThrow moves the index itself. The branches for the upgrades tab and the main menu
// tab return true because they have already moved on, and a second advance would skip a step.
bool TutorialManager::HandleCustomEvent(const std::string& eventTrigger)
{
    // This is a view, not a copy. A caller may pass a string held in tutorialSteps, whose storage
    // an insertion can move, so no branch reads the trigger after InsertStep.
    const std::string_view trigger = eventTrigger;
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance();
    Managers::BattleManager* battle = Managers::BattleManager::Instance();
    if (trigger == Triggers::PawnSelected) {
        if (battle != nullptr && objects != nullptr && prefabs != nullptr && objects->pawnButton) {
            battle->SelectUnit(*objects->pawnButton, prefabs->pawnPrefab);
        }
        // The overlay and the click buffer would otherwise catch the taps that the placement
        // needs.
        Raycasts(false);
        Core::Show(clickBuffer, false);
    } else if (trigger == Triggers::PlacePawn) {
    } else if (trigger == Triggers::ArcherSelected) {
        if (battle != nullptr && objects != nullptr && prefabs != nullptr && objects->archerButton) {
            battle->SelectUnit(*objects->archerButton, prefabs->archerPrefab);
        }
        Raycasts(false);
        Core::Show(clickBuffer, false);
        Core::Show(pawnBlocker, true);
    } else if (trigger == Triggers::DeleteButtonSelected) {
        Raycasts(false);
        Core::Show(clickBuffer, false);
        if (battle != nullptr && objects != nullptr && objects->deleteButton) {
            battle->ToggleDeleteMode(*objects->deleteButton);
        }
    } else if (trigger == Triggers::DeleteUnit) {
        Core::Show(backgroundPanel, false);
        ArmBattleStartWait();
    } else if (trigger == Triggers::BattleStarted) {
        Raycasts(false);
        Core::Show(clickBuffer, false);
        if (Highlighter* overlay = highlighter.Get()) {
            overlay->Object().SetActive(false);
        }
        Core::Show(capacityHighlighter, false);
        ArmEnergyWait();
    } else if (trigger == Triggers::EnergyReachedTwo) {
        // The energy can arrive with the hero dead or no enemy left. Freezing then would hold the
        // game for a throw that cannot be taught, so the tutorial goes straight to waiting for the
        // battle's end.
        if (!GrenadeLessonCanRun()) {
            DropGrenadeLesson();
            return false;
        }
        TeachSkillUsage();
        Core::Show(backgroundPanel, true);
        // Time stops only after TeachSkillUsage has armed its wait and inserted its step, so an
        // exception there leaves the game running. The flag below tells DropGrenadeLesson that a
        // lesson step is in the list and must be stepped past.
        Engine::Time::SetTimeScale(0.0f);
        _frozenForGrenade = true;
    } else if (trigger == Triggers::GrenadeTapped) {
        Engine::Time::SetTimeScale(1.0f);
        Core::Show(backgroundPanel, false);
        ArmBattleEndWait();
        SetGrenadeTeaching(false, false);
    } else if (trigger == Triggers::GrenadeDragged) {
        Engine::Time::SetTimeScale(1.0f);
        Core::Show(backgroundPanel, false);
        SetGrenadeTeaching(false, false);
    } else if (trigger == Triggers::BattleEnded) {
        ShowModalOverlay();
        InsertStep({"You can upgrade your units and skills over at the upgrades tab.",
                    objects != nullptr ? ObjectOf(objects->upgradesTabButton) : Engine::Handle<Engine::GameObject>{},
                    Triggers::UpgradesTabClicked},
                   false);
    } else if (trigger == Triggers::UpgradesTabClicked || trigger == Triggers::OnUpgradeMenu) {
        Core::Show(backgroundPanel, false);
        Core::Show(clickBuffer, false);
        teachingUpgrade = true;
        ChangeTab(GameManager::GameState::Upgrade);
        // A tab tapped while the menu loads would unload it before the lesson could begin.
        SetBottomTabButtonAvailability(false);
        // TeachUpgrading inserts the next step once the rows exist, so the index moves on now with
        // nothing shown.
        StepPastWithoutShowing();
        WaitForUpgradeSceneToLoad().Forget();
        return true;
    } else if (trigger == Triggers::UpgradeMade) {
        Core::Show(backgroundPanel, false);
        Core::Show(clickBuffer, false);
        teachingUpgrade = false;
        if (TutorialPointer* hand = tutorialPointer.Get()) {
            hand->Object().SetActive(false);
        }
        // Marked before saving, so that a restart from this record does not enter
        // ResumeUpgradeTutorial again.
        _wasUpgradesTaught = true;
        SetScrolling(LoadedUpgradeGrid::Find(), true);
        SaveProgress();
        SetBottomTabButtonAvailability(true);
        SetButtonAvailability(true);
        ShowModalOverlay();
        InsertStep({"", objects != nullptr ? ObjectOf(objects->mainMenuTabButton) : Engine::Handle<Engine::GameObject>{},
                    Triggers::MainMenuTabClicked},
                   false);
    } else if (trigger == Triggers::MainMenuTabClicked) {
        ShowModalOverlay();
        ChangeTab(GameManager::GameState::MainMenu);
        Engine::Log::Info("ShowPlayButton");
        // The start button's step is the one that follows the tab's: inserted, shown and saved as an advance.
        InsertStep({"", objects != nullptr ? ObjectOf(objects->startButton) : Engine::Handle<Engine::GameObject>{},
                    Triggers::StartButtonClicked},
                   false);
        SaveProgress();
        return true;
    } else if (trigger == Triggers::StartButtonClicked) {
        Core::Show(backgroundPanel, false);
        Core::Show(clickBuffer, false);
        // Cleared first, so that Reacts is already false while the tutorial ends and the level
        // starts.
        tutorialActive = false;
        EndTutorial();
        if (Systems::LevelCreatorSystem* levels = Systems::LevelCreatorSystem::Instance()) {
            levels->PlayButtonOnClick();
        }
    } else {
        // PlaceArcher ends up here and still advances through the false result; the empty
        // PlacePawn branch merely keeps that trigger out of the log.
        Engine::Log::Info("No specific action for event: " + eventTrigger);
    }
    return false;
}

// Started with Forget, so no caller receives a failure. An exception from the wait or from
// TeachUpgrading is kept as text and given to Abandon after the handlers; a cancellation is caught
// first and ends the task quietly.
Engine::Task<void> TutorialManager::WaitForUpgradeSceneToLoad()
{
    std::string error;
    try {
        // The second condition ends the wait for a menu that is built but lacks the taught row;
        // without it the wait would go on with the bottom tabs disabled.
        co_await Engine::WaitUntil([] { return LoadedUpgradeGrid::IsBuilt() || LoadedUpgradeGrid::IsBuiltWithoutTheTaughtRow(); })
            .BoundTo(this);
        if (!LoadedUpgradeGrid::IsBuilt()) {
            throw std::runtime_error("the upgrade menu was built without the row the lesson teaches");
        }
        TeachUpgrading();
        co_return;
    } catch (const Engine::TaskCanceled&) {
        co_return;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    Abandon("the wait for the upgrade menu", error);
}

void TutorialManager::TeachUpgrading()
{
    Managers::UpgradeGridManager* grid = LoadedUpgradeGrid::Find();
    if (grid == nullptr) {
        return;
    }
    for (const auto& handle : grid->allContainers) {
        if (UI::UpgradeContainer* row = handle.Get(); row != nullptr && !IsLessonRow(*row)) {
            row->DisableYourself();
        }
    }
    SetBottomTabButtonAvailability(false);
    Core::Show(backgroundPanel, true);
    Raycasts(false);
    SetScrolling(grid, false);
    TopUpWalletForLesson(*grid);
    Engine::RectTransform* content = grid->contentRectTransform.Get();
    InsertStep({"", content != nullptr ? Engine::Handle<Engine::GameObject>(&content->Object()) : Engine::Handle<Engine::GameObject>{},
                Triggers::OnUpgradeMenu},
               true);
    ArmUpgradeWait(*grid);
}

// Raises the wallet to the lowest price among the lesson rows if it holds less. With prices of 40
// and 25, a wallet of 10 becomes 25 and one of 30 stays as it is.
void TutorialManager::TopUpWalletForLesson(Managers::UpgradeGridManager& grid)
{
    GameManager* game = GameManager::Instance();
    Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance();
    if (game == nullptr || upgrades == nullptr) {
        return;
    }
    // Stays infinite when no lesson row has a group; the isfinite test then returns before the
    // wallet could be set to infinity.
    double cheapest = std::numeric_limits<double>::infinity();
    for (const auto& handle : grid.allContainers) {
        const UI::UpgradeContainer* row = handle.Get();
        const Managers::UpgradeGroup* group = row != nullptr && IsLessonRow(*row) ? upgrades->FindGroup(row->GroupId()) : nullptr;
        if (group != nullptr) {
            cheapest = std::min(cheapest, group->GetUpgradeCost(row->UpgradeKey()));
        }
    }
    if (!std::isfinite(cheapest) || game->TotalPlayerCurrency() >= cheapest) {
        return;
    }
    // The lesson must be completable: a wallet short of every price it offers gets the cheapest one.
    game->SetTotalCurrency(cheapest);
    game->SetMainMenuText();
    grid.UpdateCoinText();
    // The rows were last checked against the old amount, so they are asked again after the change.
    for (const auto& handle : grid.allContainers) {
        if (UI::UpgradeContainer* row = handle.Get(); row != nullptr && IsLessonRow(*row)) {
            row->CheckInteractableOnce();
        }
    }
}

// Without a hand, or a highlighted object that has a RectTransform, nothing is played, not even
// the placement animation. A trigger that no branch lists leaves the hand as it was.
void TutorialManager::ShowPointerAnimation(const TutorialStep& step)
{
    TutorialPointer* hand = tutorialPointer.Get();
    Engine::GameObject* object = step.highlightObject.Get();
    const Engine::RectTransform* rect = object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
    if (hand == nullptr || rect == nullptr) {
        return;
    }
    const Engine::Vector3 at = rect->Position();
    // The start is shifted vertically by 1.2 times the hand's scaled offset: a control at y 500
    // with an offset of 50 gives 560, and with -50 gives 440.
    const Engine::Vector2 start{at.x, at.y + 1.2f * hand->GetScaledPointerOffset().y};
    const std::string_view trigger = step.eventTrigger;
    if (trigger == Triggers::DeleteUnit) {
        hand->ShowDeletionAnimation();
    } else if (trigger == Triggers::GrenadeDragged) {
        ShowDragHint(*hand, start);
    } else if (trigger == Triggers::PlacePawn || trigger == Triggers::PlaceArcher) {
        hand->Object().SetActive(false);
        if (PlacementPointer* placement = placementPointer.Get()) {
            placement->ShowPlacementAnimation(_unitIndex, false);
        }
    } else if (trigger == Triggers::OnUpgradeMenu) {
        hand->Object().SetActive(true);
        hand->ShowUpgradeButtonAnimation();
    } else if (trigger == Triggers::UpgradesTabClicked || trigger == Triggers::MainMenuTabClicked ||
               trigger == Triggers::DeleteButtonSelected || trigger == Triggers::PawnSelected ||
               trigger == Triggers::ArcherSelected || trigger == Triggers::BattleEnded || trigger == Triggers::GrenadeTapped ||
               trigger == Triggers::StartButtonClicked) {
        hand->Object().SetActive(true);
        hand->ShowClickAnimation(start);
    }
}

}
