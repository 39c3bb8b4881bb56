/*
 * Launches a grenade from the boss's unit whenever the cooldown flag allows it. OnEnable fetches
 * the unit and the registry, Update decides, and GrenadeAttack throws and starts the routine that
 * clears the flag and sets it again after a random wait.
 */
#include "game/characters/Boss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/characters/GrenadeThrow.h"
#include "game/characters/Unit.h"
#include "game/managers/OrvexCastManager.h"

namespace Characters {

void Boss::OnEnable()
{
    _unitComponent = GetComponent<Unit>();
    _orvexCastManager = Managers::OrvexCastManager::Instance();
}

void Boss::Update()
{
    if (!_canUseSpecial || _unitComponent == nullptr || _unitComponent->TargetUnit() == nullptr) {
        return;
    }
    GrenadeAttack(*_unitComponent);
}

// Needs a unit with a target: Update has checked it, and it is dereferenced here untested.
void Boss::GrenadeAttack(const Unit& unit)
{
    // Nothing is said when the template has no grenade; the boss cools down all the same.
    (void)GrenadeThrow::Launch(unit.GetTransform().Position(), unit.TargetUnit()->GetTransform().Position(), unit.isPlayerUnit,
                               unit.attack, GrenadeRadius, _orvexCastManager.Get());
    StartRoutine(AttackCooldown());
}

Engine::Routine Boss::AttackCooldown()
{
    _canUseSpecial = false;
    co_await Engine::WaitForSeconds(Engine::Random::Range(skillCooldown, skillCooldown + CooldownSpread));
    _canUseSpecial = true;
}

}
