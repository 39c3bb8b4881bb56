#pragma once

#include "game/projectiles/Projectile.h"

namespace Projectiles {

// A burning arrow of the archers' fire volley: its hit also sets the unit burning.
class FireVolley : public Projectile {
public:
    float burnDamage = 0.0f;
    float burnDuration = 3.0f;
    // The pause between the volley's waves.
    float volleyCooldown = 0.5f;

protected:
    void OnHitUnit(Characters::Unit& hitUnit) override;
};

}
