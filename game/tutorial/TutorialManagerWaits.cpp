/*
 * Starts and ends the tutorial's waits for game events. The starters adjust buttons, hint or hand
 * where needed, then give Arm an event, a test and a completion step. The first notification that
 * passes the test ends the wait and runs that step, which reports a trigger or finishes the
 * grenade throw. A wait is a flag plus a WaitSubscription slot, and Arm and Disarm change the two
 * together. A starter that looks up a manager and finds none returns without arming, although its
 * screen changes are already made.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UpgradeGridManager.h"
#include "game/systems/GrenadeSkillSystem.h"
#include "game/tutorial/TutorialTriggers.h"

namespace Tutorial {
namespace {

// The lowest energy that ends the energy wait. The EnergyReachedTwo trigger carries the same
// number in its name.
constexpr int GrenadeLessonEnergy = 2;

void SetInteractable(const Engine::Handle<Engine::Button>& button, bool interactable)
{
    if (Engine::Button* target = button.Get()) {
        target->SetInteractable(interactable);
    }
}

}

// Clearing the slot first drops any subscription it still holds, so arming a wait again cannot
// leave two handlers on it. The handler keeps a plain pointer to the slot, so the slot must live
// inside this manager: self is resolved before the slot is touched. The source must likewise
// belong to owner, whose handle decides whether it can still be reached.
template <class... Args>
void TutorialManager::Arm(WaitSubscription& wait, bool& flag, Engine::Component& owner, Engine::Event<Args...>& source,
                          std::type_identity_t<std::function<bool(Args...)>> accepts, std::function<void()> complete)
{
    Disarm(wait);
    flag = true;
    wait.flag = &flag;
    const Engine::Handle<TutorialManager> self(this);
    WaitSubscription* slot = &wait;
    const Engine::SubscriptionId id = source.Subscribe([self, slot, accepts = std::move(accepts), complete = std::move(complete)](Args... args) {
        TutorialManager* tutorial = self.Get();
        // The test comes last, and a notification that fails it, such as false or an energy of 1,
        // leaves the wait armed.
        if (tutorial == nullptr || slot->flag == nullptr || !*slot->flag || !accepts(args...)) {
            return;
        }
        // Disarming comes before the completion step, so a step that arms the same wait again does
        // not have it cleared afterwards.
        tutorial->Disarm(*slot);
        tutorial->Guarded("a wait's handler", complete);
    });
    // The notification belongs to its owner, which may go first (the upgrade menu's scene unloads).
    const Engine::Handle<Engine::Component> alive(&owner);
    wait.unsubscribe = [alive, &source, id] {
        if (alive) {
            source.Unsubscribe(id);
        }
    };
}

void TutorialManager::Disarm(WaitSubscription& wait)
{
    if (wait.flag != nullptr) {
        *wait.flag = false;
    }
    // The slot is emptied before the callback runs, so a nested or repeated Disarm finds nothing
    // left to do.
    auto unsubscribe = std::move(wait.unsubscribe);
    wait = {};
    if (unsubscribe) {
        unsubscribe();
    }
}

void TutorialManager::DisarmAll()
{
    for (WaitSubscription* wait : {&_battleStartWait, &_energyWait, &_grenadeThrowWait, &_battleEndWait, &_upgradeWait}) {
        Disarm(*wait);
    }
}

void TutorialManager::ArmBattleStartWait()
{
    if (const Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        SetInteractable(objects->battleButton, true);
        SetInteractable(objects->archerButton, true);
        SetInteractable(objects->catapultButton, true);
    }
    if (Engine::Text* hint = startBattleWhenReadyText.Get()) {
        hint->Object().SetActive(true);
    }
    if (TutorialPointer* hand = tutorialPointer.Get()) {
        hand->Object().SetActive(true);
        hand->PointToBattleButton();
    }
    Managers::BattleManager* battle = Managers::BattleManager::Instance();
    if (battle == nullptr) {
        return;
    }
    Arm<bool>(_battleStartWait, _waitingForBattleStart, *battle, battle->OnBattleStatusChanged, [](bool started) { return started; },
              [this] {
                  if (Engine::Text* hint = startBattleWhenReadyText.Get()) {
                      hint->Object().SetActive(false);
                  }
                  HandleCustomEvent(TutorialTriggers::BattleStarted);
              });
}

void TutorialManager::ArmEnergyWait()
{
    if (TutorialPointer* hand = tutorialPointer.Get()) {
        hand->Object().SetActive(false);
    }
    Managers::EnergyManager* energy = Managers::EnergyManager::Instance();
    if (energy == nullptr) {
        return;
    }
    Arm<int>(_energyWait, _waitingForEnergy, *energy, energy->OnEnergyChanged, [](int amount) { return amount >= GrenadeLessonEnergy; },
             [this] { HandleCustomEvent(TutorialTriggers::EnergyReachedTwo); });
}

void TutorialManager::ArmBattleEndWait()
{
    if (TutorialPointer* hand = tutorialPointer.Get()) {
        // The drag loops until it is killed; hiding the hand comes second.
        hand->DragSequence.Kill();
        hand->Object().SetActive(false);
    }
    Managers::GameManager* game = Managers::GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    Arm<bool>(_battleEndWait, _waitingForEndGame, *game, game->OnBattleEnded, [](bool ended) { return ended; },
              [this] { HandleCustomEvent(TutorialTriggers::BattleEnded); });
}

void TutorialManager::ArmGrenadeThrowWait(bool manual)
{
    if (const Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        SetInteractable(objects->settingsButton, false);
    }
    Systems::GrenadeSkillSystem* grenade = Systems::GrenadeSkillSystem::Instance();
    if (grenade == nullptr) {
        return;
    }
    // Both events carry a bool, so one call covers either kind of throw. Only the chosen event is
    // subscribed to, and manual goes on to the completion step.
    Arm<bool>(_grenadeThrowWait, _waitingForGrenadeThrow, *grenade, manual ? grenade->OnGrenadeThrownManual : grenade->OnGrenadeThrownAuto,
              [](bool thrown) { return thrown; }, [this, manual] { FinishGrenadeThrow(manual); });
}

void TutorialManager::ArmUpgradeWait(Managers::UpgradeGridManager& grid)
{
    Arm<bool>(_upgradeWait, _waitingForUpgrade, grid, grid.OnUpgradeMade, [](bool made) { return made; },
              [this] { HandleCustomEvent(TutorialTriggers::UpgradeMade); });
}

}
