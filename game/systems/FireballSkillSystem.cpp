#include "game/systems/FireballSkillSystem.h"

#include "engine/platform/Screen.h"
#include "game/characters/Unit.h"
#include "game/core/NumericConstants.h"
#include "game/managers/SkillManager.h"
#include "game/managers/UnitManager.h"
#include "game/systems/GrenadeSkillSystem.h"
#include "game/systems/GrenadeTargetingVisuals.h"
#include "game/systems/SkillAim.h"

namespace Systems {
namespace {

using Managers::SkillManager;

}

void FireballSkillSystem::Awake() { _grenadeTargetingVisuals = GrenadeTargetingVisuals::Instance(); }

void FireballSkillSystem::OnDisable() { SkillAim::HidePreview(_grenadeTargetingVisuals); }

void FireballSkillSystem::OnPointerDown(const Engine::PointerEvent&)
{
    Managers::UnitManager* units = Managers::UnitManager::Instance();
    SkillManager* skills = SkillManager::Instance();
    if (units == nullptr || skills == nullptr) {
        return;
    }
    _explosionRadius = Core::NumericConstants::FireballExplosionRadius;
    skills->TryThrowVolley(units->CatapultUnits);
    SkillAim::Press(*skills);
    _isMultipleUnits = units->CatapultUnits.Count() > 1;
    auto first = units->CatapultUnits.begin();
    _startPosition = first != units->CatapultUnits.end() ? (*first)->GetTransform().Position() : Engine::Vector3{};
    if (GrenadeSkillSystem* grenade = GrenadeSkillSystem::Instance()) {
        grenade->CalculateMapBoundaries();
    }
}

void FireballSkillSystem::OnDrag(const Engine::PointerEvent&)
{
    SkillManager* skills = SkillManager::Instance();
    const GrenadeSkillSystem* grenade = GrenadeSkillSystem::Instance();
    if (skills == nullptr || grenade == nullptr) {
        return;
    }
    const float threshold = static_cast<float>(Engine::Screen::Width() >> 1);
    SkillAim::Drag(*skills, threshold, grenade->mapMin, grenade->mapMax, _grenadeTargetingVisuals, _startPosition, _explosionRadius,
                   _isMultipleUnits);
}

void FireballSkillSystem::OnPointerUp(const Engine::PointerEvent&)
{
    SkillManager* skills = SkillManager::Instance();
    if (skills == nullptr) {
        return;
    }
    // The zero vector asks the volley to aim by itself; a drag that never found the field counts as a tap.
    const Engine::Vector3 aim = skills->isManualTargeting && skills->targetPos ? *skills->targetPos : Engine::Vector3{};
    skills->ReleaseAim(SkillManager::AimedSkill::Fireball, aim);
    SkillAim::HidePreview(_grenadeTargetingVisuals);
}

}
