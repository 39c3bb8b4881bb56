#include "game/systems/GrenadeSkillSystem.h"

#include "engine/core/GameObject.h"
#include "game/characters/Hero.h"
#include "game/core/NumericConstants.h"
#include "game/managers/SkillManager.h"
#include "game/managers/UnitManager.h"
#include "game/systems/GrenadeTargetingVisuals.h"
#include "game/systems/SkillAim.h"
#include "game/tutorial/TutorialManager.h"

namespace Systems {
namespace {

using Managers::SkillManager;

Characters::Hero* BattleHero()
{
    const Managers::UnitManager* units = Managers::UnitManager::Instance();
    return units != nullptr ? units->hero.Get() : nullptr;
}

void HideTutorialOverlay()
{
    const Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
    if (tutorial == nullptr || !tutorial->tutorialActive) {
        return;
    }
    if (Engine::GameObject* panel = tutorial->backgroundPanel.Get()) {
        panel->SetActive(false);
    }
    if (Engine::Component* pointer = tutorial->tutorialPointer.Get()) {
        pointer->Object().SetActive(false);
    }
}

}

void GrenadeSkillSystem::Awake()
{
    if (_instance && _instance.Get() != this) {
        Engine::Destroy(&Object());
        return;
    }
    _instance = this;
    _grenadeTargetingVisuals = GrenadeTargetingVisuals::Instance();
}

void GrenadeSkillSystem::Start() { CalculateMapBoundaries(); }

void GrenadeSkillSystem::CalculateMapBoundaries() { SkillAim::ViewCorners(mapMin, mapMax); }

void GrenadeSkillSystem::OnDisable() { SkillAim::HidePreview(_grenadeTargetingVisuals); }

void GrenadeSkillSystem::InvokeGrenadeExplosion()
{
    if (OnGrenadeExploded.HasSubscribers()) {
        OnGrenadeExploded.Raise(true);
    }
}

void GrenadeSkillSystem::OnPointerDown(const Engine::PointerEvent&)
{
    Characters::Hero* hero = BattleHero();
    SkillManager* skills = SkillManager::Instance();
    if (hero == nullptr || skills == nullptr) {
        return;
    }
    _explosionRadius = Core::NumericConstants::GrenadeExplosionRadius;
    hero->TryThrowGrenade();
    SkillAim::Press(*skills);
    _startPosition = hero->GetTransform().Position();
    // A window resized since the last press changes the view's edges.
    CalculateMapBoundaries();
}

void GrenadeSkillSystem::OnDrag(const Engine::PointerEvent&)
{
    SkillManager* skills = SkillManager::Instance();
    if (IsTeachingAutoTargeting || skills == nullptr) {
        return;
    }
    if (SkillAim::Drag(*skills, SkillManager::GrenadeDragThreshold, mapMin, mapMax, _grenadeTargetingVisuals, _startPosition,
                       _explosionRadius, false)) {
        HideTutorialOverlay();
    }
}

void GrenadeSkillSystem::OnPointerUp(const Engine::PointerEvent&)
{
    SkillManager* skills = SkillManager::Instance();
    if (skills == nullptr) {
        return;
    }
    Engine::Vector3 aim;
    Engine::Event<bool>* thrown = nullptr;
    // A drag that never found the field has no point of its own: it counts as a tap.
    if (skills->isManualTargeting && skills->targetPos) {
        if (IsTeachingAutoTargeting) {
            return;
        }
        aim = *skills->targetPos;
        thrown = &OnGrenadeThrownManual;
    } else {
        const Characters::Hero* hero = BattleHero();
        if (IsTeachingManualTargeting || hero == nullptr) {
            return;
        }
        aim = hero->GetGrenadeTargetPosition();
        thrown = &OnGrenadeThrownAuto;
    }
    if (thrown->HasSubscribers()) {
        thrown->Raise(true);
    }
    skills->ReleaseAim(SkillManager::AimedSkill::Grenade, aim);
    SkillAim::HidePreview(_grenadeTargetingVisuals);
}

}
