#include "game/characters/Hero.h"

#include "engine/core/TaskCanceled.h"
#include "engine/log/Log.h"
#include "game/characters/GrenadeThrow.h"
#include "game/characters/Unit.h"
#include "game/core/NumericConstants.h"
#include "game/core/StringConstants.h"
#include "game/managers/EnergyManager.h"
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

void Hero::TryThrowGrenade() { GrenadeCast(this).Forget(); }

Engine::Task<void> Hero::GrenadeCast(Engine::Handle<Hero> hero)
{
    Managers::SkillManager* skills = Managers::SkillManager::Instance();
    if (skills == nullptr) {
        co_return;
    }
    std::optional<Engine::Vector3> aim;
    try {
        aim = co_await skills->GetTargetPositionManual(Managers::SkillManager::AimedSkill::Grenade);
    } catch (const Engine::TaskCanceled&) {
        Engine::Log::Info("Grenade throw cancelled.");
        co_return;
    }
    if (!aim) {
        co_return;
    }
    // A hero that died while the cast waited neither pays nor throws.
    Hero* self = hero.Get();
    const Managers::UnitManager* units = Managers::UnitManager::Instance();
    const Unit* unit = self != nullptr ? self->_unitComponent.Get() : nullptr;
    if (unit == nullptr || unit->isUnitDead || units == nullptr || units->hero.Get() != self) {
        co_return;
    }
    Managers::EnergyManager* energy = Managers::EnergyManager::Instance();
    if (energy == nullptr || !energy->TryUseEnergy(static_cast<int>(Core::NumericConstants::GrenadeEnergyCost))) {
        co_return;
    }
    self->ThrowGrenade(*aim);
    energy->CheckButtonInteractable();
}

Engine::Vector3 Hero::GetGrenadeTargetPosition() const
{
    const Unit* unit = _unitComponent.Get();
    if (const Unit* target = unit != nullptr ? unit->TargetUnit() : nullptr) {
        return target->GetTransform().Position();
    }
    const Engine::Transform& transform = GetTransform();
    return transform.Position() + transform.Up() * grenadeThrowRange;
}

void Hero::ThrowGrenade(Engine::Vector3 targetPosition)
{
    float damage = 0.0f;
    if (Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance()) {
        damage = upgrades->GetUpgrades(Core::StringConstants::Grenade, Core::StringConstants::GrenadeDamage);
    }
    const Unit* unit = _unitComponent.Get();
    switch (GrenadeThrow::Launch(GetTransform().Position(), targetPosition, unit != nullptr && unit->isPlayerUnit, damage,
                                 Core::NumericConstants::GrenadeExplosionRadius, GrenadeRegistryRadius,
                                 _orvexCastManager.Get())) {
    case GrenadeThrow::Result::Launched: return;
    case GrenadeThrow::Result::NoTemplate: Engine::Log::Error("No grenade template is set; the hero throws no grenade."); return;
    case GrenadeThrow::Result::NoGrenade: Engine::Log::Error("Grenade prefab is missing Grenade component!"); return;
    }
}

}
