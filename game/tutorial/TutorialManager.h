#pragma once

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "game/core/Singleton.h"
#include "game/tutorial/TutorialPointer.h"
#include "game/tutorial/TutorialState.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Managers {
class UpgradeGridManager;
}

namespace Tutorial {

class Highlighter;
class PlacementPointer;

// The first-run tutorial: a list of steps, each an instruction, a highlighted control and the trigger
// that completes it, a tap on the highlight or a game notification it waits for. Several reactions
// insert further steps. It stays disabled in the main scene until start-up enables it.
class TutorialManager : public Core::Singleton<TutorialManager> {
public:
    struct TutorialStep {
        std::string instruction;
        Engine::Handle<Engine::GameObject> highlightObject;
        std::string eventTrigger;
    };

    Engine::Handle<Engine::GameObject> clickBuffer;
    Engine::Handle<Engine::GameObject> capacityHighlighter;
    Engine::Handle<Engine::CanvasGroup> highlighterCanvasGroup;
    Engine::Handle<Engine::GameObject> backgroundPanel;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::GameObject> animationPlacementParentObj;
    Engine::Handle<Engine::GameObject> pawnBlocker;
    Engine::Handle<TutorialPointer> tutorialPointer;
    Engine::Handle<PlacementPointer> placementPointer;
    Engine::Handle<Engine::GameObject> tutorialStuffContainer;
    Engine::Handle<Engine::Text> startBattleWhenReadyText;
    std::vector<TutorialStep> tutorialSteps;
    Engine::Handle<Engine::Text> instructionText;
    Engine::Handle<Highlighter> highlighter;

    bool isFirstGrenadeThrow = true;
    bool tutorialActive = false;
    // While the upgrade lesson runs, purchases leave the rows' interactable state to the lesson.
    bool teachingUpgrade = false;

    void OnHighlightedObjectClicked(const std::string& eventTrigger);
    void OnUnitPlaced(int usedCapacity);
    void OnUnitDeleted();
    [[nodiscard]] TutorialState GetTutorialState() const;

    static void SetButtonAvailability(bool isAvailable);
    static void SetBottomTabButtonAvailability(bool status);

    [[nodiscard]] int CurrentStep() const { return _currentStep; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // One armed wait: its flag and its subscription to a notification.
    struct WaitSubscription {
        bool* flag = nullptr;
        std::function<void()> unsubscribe;
    };

    // A tutorial that start-up never enabled reacts to nothing, whatever its flags say.
    [[nodiscard]] bool Reacts() const { return tutorialActive && HasStarted(); }
    [[nodiscard]] bool InList(int index) const { return index >= 0 && index < static_cast<int>(tutorialSteps.size()); }
    // The ghost index moves on with every placement, so it is 0 only before the first.
    [[nodiscard]] bool IsFirstUnit() const { return _unitIndex == 0; }
    void ShowCurrentStep(bool isPanel);
    void NextStep();
    // Moves past the step without showing another, for the wait while the upgrade menu loads.
    void StepPastWithoutShowing();
    // Leaves nothing of a step on show: no instruction, no highlight, no hand.
    void ClearStep();
    // The dimming and the click buffer cover the screen and the overlay takes every tap, so only the
    // cutout's trigger goes on.
    void ShowModalOverlay();
    // Inserts before the step at the current index, which then names the inserted step, and shows it.
    void InsertStep(TutorialStep step, bool isPanel);
    // Runs a completed step's reaction, then moves on to the step that follows unless the reaction has.
    void CompleteStep(const std::string& eventTrigger);
    void SaveProgress() const;
    void StartTutorial();
    void EndTutorial();
    // True when the reaction has itself moved the tutorial on to the step that follows.
    bool HandleCustomEvent(const std::string& eventTrigger);
    void ShowPointerAnimation(const TutorialStep& step);

    void TeachSkillUsage();
    // The drag hint points at a random live enemy; without one the hand is hidden.
    void ShowDragHint(TutorialPointer& hand, Engine::Vector2 start);
    static void SetGrenadeTeaching(bool automatic, bool manual);
    [[nodiscard]] bool GrenadeLessonCanRun() const;
    [[nodiscard]] static bool GrenadeSkillReady();
    void DropGrenadeLesson();
    void FinishGrenadeThrow(bool manual);
    void TeachUpgrading();
    void TopUpWalletForLesson(Managers::UpgradeGridManager& grid);
    Engine::Task<void> WaitForUpgradeSceneToLoad();

    void ArmBattleStartWait();
    void ArmEnergyWait();
    void ArmGrenadeThrowWait(bool manual);
    void ArmBattleEndWait();
    void ArmUpgradeWait(Managers::UpgradeGridManager& grid);
    template <class... Args>
    void Arm(WaitSubscription& wait, bool& flag, Engine::Component& owner, Engine::Event<Args...>& source,
             std::type_identity_t<std::function<bool(Args...)>> accepts, std::function<void()> complete);
    void Disarm(WaitSubscription& wait);
    void DisarmAll();

    void SetTutorialState(const TutorialState& state);
    // Both resumes hide the set-up's overlays and the hands.
    void HideForResume();
    void ResumeBattleTutorial();
    Engine::Task<void> ResumeUpgradeTutorial();

    // Runs a step of the tutorial; a failure is logged and ends the tutorial, leaving an ordinary game.
    void Guarded(const char* what, const std::function<void()>& step);
    void Abandon(const std::string& what, const std::string& error);

    static void SetRaycasts(Engine::CanvasGroup* group, bool blocks);
    void Raycasts(bool blocks) const;

    Engine::Color _bgImageDefaultColor = Engine::Color::White();
    int _currentStep = 0;
    int _unitIndex = 0;
    bool _waitingForBattleStart = false;
    bool _waitingForEnergy = false;
    bool _waitingForGrenadeThrow = false;
    bool _waitingForEndGame = false;
    bool _waitingForUpgrade = false;
    bool _waitingForGrenadeExplosion = false;
    bool _wasGrenadeTaught = false;
    bool _wasUpgradesTaught = false;
    // The record's battle start survives restarts: this run's set-up manager only knows of its own battle.
    bool _restoredBattleStarted = false;
    // The game stands still for the grenade lesson; checked every frame so that the lesson cannot strand it.
    bool _frozenForGrenade = false;
    bool _walletToppedUp = false;
    bool _abandoned = false;

    WaitSubscription _battleStartWait;
    WaitSubscription _energyWait;
    WaitSubscription _grenadeThrowWait;
    WaitSubscription _battleEndWait;
    WaitSubscription _upgradeWait;
};

}
