/*
 * Runs the two grenade lessons, first a tap and then a drag, while the game stands still.
 * TeachSkillUsage arms the wait for the throw and inserts the lesson's step, and the
 * EnergyReachedTwo reaction then freezes time. From there FinishGrenadeThrow completes the lesson
 * or DropGrenadeLesson gives it up; both clear _frozenForGrenade, get time running again and leave
 * the tutorial waiting for the battle to end.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/characters/Hero.h"
#include "game/characters/Unit.h"
#include "game/core/Visibility.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/GameManager.h"
#include "game/managers/UnitManager.h"
#include "game/systems/GrenadeSkillSystem.h"
#include "game/tutorial/TutorialTriggers.h"

#include <algorithm>

namespace Tutorial {
namespace {

using Managers::GameManager;

std::vector<const Characters::Unit*> LiveEnemies()
{
    std::vector<const Characters::Unit*> enemies;
    if (const Managers::UnitManager* units = Managers::UnitManager::Instance()) {
        for (const Characters::Unit* enemy : units->EnemyUnits) {
            if (enemy != nullptr && !enemy->isUnitDead) {
                enemies.push_back(enemy);
            }
        }
    }
    return enemies;
}

// Asked every frame while the lesson holds the game, so it builds no list.
bool AnyLiveEnemy()
{
    const Managers::UnitManager* units = Managers::UnitManager::Instance();
    return units != nullptr && std::any_of(units->EnemyUnits.begin(), units->EnemyUnits.end(), [](const Characters::Unit* enemy) {
               return enemy != nullptr && !enemy->isUnitDead;
           });
}

bool HeroAlive()
{
    const Managers::UnitManager* units = Managers::UnitManager::Instance();
    return units != nullptr && units->hero && !units->isHeroDead;
}

// A missing GameManager counts as the main menu, so the lesson cannot run without one.
bool InBattle()
{
    const GameManager* game = GameManager::Instance();
    const GameManager::GameState state = game != nullptr ? game->CurrentState() : GameManager::GameState::MainMenu;
    return state == GameManager::GameState::Battle || state == GameManager::GameState::BossBattle;
}

void SetSettingsInteractable(bool interactable)
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (Engine::Button* settings = objects != nullptr ? objects->settingsButton.Get() : nullptr) {
        settings->SetInteractable(interactable);
    }
}

Engine::Handle<Engine::GameObject> GrenadeButtonContainer()
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    return objects != nullptr ? objects->grenadeButtonContainer : Engine::Handle<Engine::GameObject>{};
}

}

bool TutorialManager::GrenadeSkillReady() { return Systems::GrenadeSkillSystem::Instance() != nullptr; }

// Both flags are written together, so starting one kind of targeting lesson ends the other, and
// passing false twice ends both.
void TutorialManager::SetGrenadeTeaching(bool automatic, bool manual)
{
    if (Systems::GrenadeSkillSystem* grenade = Systems::GrenadeSkillSystem::Instance()) {
        grenade->IsTeachingAutoTargeting = automatic;
        grenade->IsTeachingManualTargeting = manual;
    }
}

// The lesson needs all four at once: a skill to use, a hero, a running battle and an enemy to aim
// at.
bool TutorialManager::GrenadeLessonCanRun() const { return GrenadeSkillReady() && HeroAlive() && InBattle() && AnyLiveEnemy(); }

void TutorialManager::TeachSkillUsage()
{
    if (isFirstGrenadeThrow) {
        ArmGrenadeThrowWait(false);
        SetGrenadeTeaching(true, false);
        // From here on the next EnergyReachedTwo takes the other branch and teaches the drag.
        isFirstGrenadeThrow = false;
        InsertStep({"You now have enough energy to use the grenade skill. Give it a try.", GrenadeButtonContainer(),
                    TutorialTriggers::GrenadeTapped},
                   false);
    } else {
        // Remembered before InsertStep shows the drag step, so that FinishGrenadeThrow can put
        // this colour back.
        if (const Engine::Image* image = backgroundImage.Get()) {
            _bgImageDefaultColor = image->GetColor();
        }
        SetGrenadeTeaching(false, true);
        ArmGrenadeThrowWait(true);
        InsertStep({"You can also manually target enemies using the grenade skill by dragging your finger.", GrenadeButtonContainer(),
                    TutorialTriggers::GrenadeDragged},
                   false);
    }
}

// Calls the reaction directly and moves the index by hand. If the lesson was inserted at index 6,
// the step it displaced is at 7, and the increment leads back to it. The tap lesson shows and
// saves nothing here; the drag lesson does both.
void TutorialManager::FinishGrenadeThrow(bool manual)
{
    _frozenForGrenade = false;
    SetSettingsInteractable(true);
    if (!manual) {
        HandleCustomEvent(TutorialTriggers::GrenadeTapped);
        ++_currentStep;
        return;
    }
    if (Engine::Image* image = backgroundImage.Get()) {
        image->SetColor(_bgImageDefaultColor);
    }
    HandleCustomEvent(TutorialTriggers::GrenadeDragged);
    // Set, like the index, before SaveProgress: a saved battle start without this flag would send
    // a restart back into ResumeBattleTutorial.
    _wasGrenadeTaught = true;
    ++_currentStep;
    SaveProgress();
    ShowCurrentStep(false);
    // Without this the tutorial would wait for a restart to reach the upgrade lesson.
    ArmBattleEndWait();
}

// Serves two cases. Before the freeze no lesson step has been inserted, so the index must stay;
// during the freeze the lesson's step is current and has to be passed.
void TutorialManager::DropGrenadeLesson()
{
    if (_frozenForGrenade) {
        ++_currentStep;
        if (Engine::Image* image = backgroundImage.Get(); image != nullptr && !isFirstGrenadeThrow) {
            image->SetColor(_bgImageDefaultColor);
        }
    }
    _frozenForGrenade = false;
    // Otherwise a later throw could still complete the lesson that has just been dropped.
    Disarm(_grenadeThrowWait);
    SetSettingsInteractable(true);
    SetGrenadeTeaching(false, false);
    ClearStep();
    Core::Show(backgroundPanel, false);
    Engine::Time::SetTimeScale(1.0f);
    ArmBattleEndWait();
}

void TutorialManager::ShowDragHint(TutorialPointer& hand, Engine::Vector2 start)
{
    const auto enemies = LiveEnemies();
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    const Engine::Camera* camera = objects != nullptr ? objects->mainCamera.Get() : nullptr;
    if (enemies.empty() || camera == nullptr) {
        hand.Object().SetActive(false);
        return;
    }
    hand.Object().SetActive(true);
    // The list is not empty at this point, and the pick is used as an index: with 3 enemies it has
    // to be 0, 1 or 2.
    const int pick = Engine::Random::Range(0, static_cast<int>(enemies.size()));
    const Engine::Vector3 enemy = enemies[static_cast<std::size_t>(pick)]->GetTransform().Position();
    hand.ShowDragAnimation(start, camera->WorldToScreenPoint(enemy), {enemy.x, enemy.y});
}

}
