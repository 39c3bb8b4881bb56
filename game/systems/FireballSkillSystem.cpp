/*
 * Maps the three pointer events of the button onto the Press, Drag and Release steps of SkillAim,
 * with the catapults as the throwers. The press records whether there are several catapults, and
 * later drags reuse that answer. Without a skill manager each event does nothing.
 */
#include "game/systems/FireballSkillSystem.h"

#include "engine/platform/Screen.h"
#include "game/characters/Unit.h"
#include "game/core/NumericConstants.h"
#include "game/managers/SkillManager.h"
#include "game/managers/UnitManager.h"

namespace Systems {
namespace {

using Managers::SkillManager;

}

FireballSkillSystem::FireballSkillSystem()
    : SkillAim(SkillManager::AimedSkill::Fireball, Core::NumericConstants::FireballExplosionRadius)
{
}

void FireballSkillSystem::OnPointerDown(const Engine::PointerEvent&)
{
    Managers::UnitManager* units = Managers::UnitManager::Instance();
    SkillManager* skills = SkillManager::Instance();
    if (units == nullptr || skills == nullptr) {
        return;
    }
    skills->TryThrowVolley(units->CatapultUnits);
    _isMultipleUnits = units->CatapultUnits.Count() > 1;
    auto first = units->CatapultUnits.begin();
    // The aim starts from the first catapult, or from the zero vector when there is none.
    Press(*skills, first != units->CatapultUnits.end() ? (*first)->GetTransform().Position() : Engine::Vector3{});
}

void FireballSkillSystem::OnDrag(const Engine::PointerEvent&)
{
    if (SkillManager* skills = SkillManager::Instance()) {
        // Half the screen width in whole pixels is the drag threshold: 1080 gives 540.
        Drag(*skills, static_cast<float>(Engine::Screen::Width() >> 1), _isMultipleUnits);
    }
}

void FireballSkillSystem::OnPointerUp(const Engine::PointerEvent&)
{
    SkillManager* skills = SkillManager::Instance();
    if (skills == nullptr) {
        return;
    }
    // The zero vector asks the volley to aim by itself.
    Release(*skills, HandAim(*skills).value_or(Engine::Vector3{}));
}

}
