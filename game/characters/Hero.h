#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Managers {
class OrvexCastManager;
}

namespace Characters {

class Unit;

// The player's hero: its grenade skill. The battle keeps it as its hero when the hero registers; the
// grenade button calls it, and it has no per-frame work of its own.
class Hero : public Engine::Component {
public:
    // How far ahead of the hero an automatic throw lands when the hero has no target.
    float grenadeThrowRange = 5.0f;

    // Starts one grenade cast: it waits for the grenade button's release, pays and throws.
    void TryThrowGrenade();
    // The automatic aim: the hero's target, else the point grenadeThrowRange ahead of the hero.
    [[nodiscard]] Engine::Vector3 GetGrenadeTargetPosition() const;

protected:
    void Start() override;

private:
    // Still the battle's living hero: a hero that died while its cast waited neither pays nor throws.
    [[nodiscard]] bool IsBattleHero() const;
    void ThrowGrenade(Engine::Vector3 targetPosition);

    Engine::Handle<Unit> _unitComponent;
    Engine::Handle<Managers::OrvexCastManager> _orvexCastManager;
};

}
