#pragma once

namespace Systems {

// A player unit type's upgraded statistics.
struct UnitStats {
    float MaxHealth = 0.0f;
    float Attack = 0.0f;
    // Seconds between attacks.
    float AttackCooldown = 0.0f;
};

}
