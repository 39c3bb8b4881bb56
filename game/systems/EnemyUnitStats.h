#pragma once

#include <cstdint>

namespace Systems {

// The statistics of one enemy unit type at a level.
struct EnemyUnitStats {
    float MaxHealth = 0.0f;
    float Attack = 0.0f;
    float AttackCooldown = 0.0f;
    std::int64_t UnitGoldWorth = 0;

    bool operator==(const EnemyUnitStats&) const = default;
};

}
