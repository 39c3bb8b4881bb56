#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Managers {
class OrvexCastManager;
}

namespace Characters {

class Unit;

// The boss of the boss levels: whenever its unit has a target and its grenade is ready, it throws a
// grenade at that target, however far, then waits skillCooldown to skillCooldown + 2 seconds.
class Boss : public Engine::Component {
public:
    static constexpr float GrenadeRadius = 1.0f;
    static constexpr float CooldownSpread = 2.0f;

    // The shortest wait between two grenades, in seconds of game time.
    float skillCooldown = 5.0f;

    [[nodiscard]] bool CanUseSpecial() const { return _canUseSpecial; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void GrenadeAttack(const Unit& unit);
    Engine::Routine AttackCooldown();

    Unit* _unitComponent = nullptr;
    bool _canUseSpecial = true;
    Engine::Handle<Managers::OrvexCastManager> _orvexCastManager;
};

}
