/*
 * Runs the hero's grenade through the skill manager, which receives one callback that throws at
 * the chosen aim and one that tells whether this hero may still do so. The throw reads its damage
 * from the upgrades and goes through the shared launch, whose failures are logged here.
 */
#include "game/characters/Hero.h"

#include "engine/log/Log.h"
#include "game/characters/GrenadeThrow.h"
#include "game/characters/Unit.h"
#include "game/core/NumericConstants.h"
#include "game/core/StringConstants.h"
#include "game/managers/OrvexCastManager.h"
#include "game/managers/SkillManager.h"
#include "game/managers/UnitManager.h"
#include "game/managers/UpgradeManager.h"

namespace Characters {

void Hero::Start()
{
    _unitComponent = GetComponent<Unit>();
    _orvexCastManager = Managers::OrvexCastManager::Instance();
    SetEnabled(false);
}

void Hero::TryThrowGrenade()
{
    Managers::SkillManager* skills = Managers::SkillManager::Instance();
    if (skills == nullptr) {
        return;
    }
    // The cast may still be waiting when the hero is gone, so the callbacks hold a handle, and the
    // condition tests it before using the hero.
    const Engine::Handle<Hero> hero = this;
    skills->Cast(Managers::SkillManager::AimedSkill::Grenade, [hero](Engine::Vector3 aim) { hero.Get()->ThrowGrenade(aim); },
                 [hero] { return hero && hero.Get()->IsBattleHero(); })
        .Forget();
}

bool Hero::IsBattleHero() const
{
    const Managers::UnitManager* units = Managers::UnitManager::Instance();
    const Unit* unit = _unitComponent.Get();
    // Comparing with the battle's own hero also turns down one that another has replaced.
    return unit != nullptr && !unit->isUnitDead && units != nullptr && units->hero.Get() == this;
}

Engine::Vector3 Hero::GetGrenadeTargetPosition() const
{
    const Unit* unit = _unitComponent.Get();
    if (const Unit* target = unit != nullptr ? unit->TargetUnit() : nullptr) {
        return target->GetTransform().Position();
    }
    const Engine::Transform& transform = GetTransform();
    // Up is the facing direction in the plane: from (2, 3) with up (0, 1) and a range of 5, the
    // point is (2, 8).
    return transform.Position() + transform.Up() * grenadeThrowRange;
}

void Hero::ThrowGrenade(Engine::Vector3 targetPosition)
{
    // Without an upgrade manager the grenade is still thrown, with zero damage.
    float damage = 0.0f;
    if (Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance()) {
        damage = upgrades->GetUpgrades(Core::StringConstants::Grenade, Core::StringConstants::GrenadeDamage);
    }
    const Unit* unit = _unitComponent.Get();
    switch (GrenadeThrow::Launch(GetTransform().Position(), targetPosition, unit != nullptr && unit->isPlayerUnit, damage,
                                 Core::NumericConstants::GrenadeExplosionRadius, _orvexCastManager.Get())) {
    case GrenadeThrow::Result::Launched: return;
    case GrenadeThrow::Result::NoTemplate: Engine::Log::Error("No grenade template is set; the hero throws no grenade."); return;
    case GrenadeThrow::Result::NoGrenade: Engine::Log::Error("Grenade prefab is missing Grenade component!"); return;
    }
}

}
