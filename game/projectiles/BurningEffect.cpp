/*
 * Runs a burn as a coroutine: Initialize stores the figures and starts Ticks, which hurts the unit
 * at a fixed pace and then removes the component.
 */
#include "game/projectiles/BurningEffect.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/characters/Unit.h"
#include "game/managers/UnitManager.h"

namespace Projectiles {

void BurningEffect::Initialize(float damage, float duration)
{
    _damage = damage;
    _duration = duration;
    StartRoutine(Ticks());
}

Engine::Routine BurningEffect::Ticks()
{
    Characters::Unit* unit = GetComponent<Characters::Unit>();
    if (unit == nullptr) {
        Engine::Log::Error("A burn was put on " + Object().Name() + ", which is no unit.");
        Engine::Destroy(this);
        co_return;
    }
    float elapsed = 0.0f;
    // Damage comes before the wait, so a duration of 3 gives ticks at 0, 0.5 and so on up to 2.5,
    // six in all; a duration of 0 gives none.
    while (elapsed < _duration) {
        if (Managers::UnitManager* units = Managers::UnitManager::Instance()) {
            units->TakeDamage(*unit, _damage, Characters::Unit::UnitType::None, true, _duration);
        }
        co_await Engine::WaitForSeconds(TickInterval);
        elapsed += TickInterval;
    }
    Engine::Destroy(this);
}

}
