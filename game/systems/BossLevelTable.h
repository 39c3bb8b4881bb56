#pragma once

#include "engine/math/Vector2.h"
#include "game/systems/UnitData.h"

#include <vector>

namespace Systems {

// The rules of the boss track: what each boss level rewards, how hard it is and the escort it sets.
class BossLevelTable {
public:
    struct Row {
        int rewardAmount;
        float difficultyMultiplier;
        int totalCapacity;
    };

    struct EscortCounts {
        int pawns;
        int archersLeft;
        int archersRight;
        int catapults;
    };

    static constexpr int BaseReward = 500;
    static constexpr int RewardIncrement = 50;
    static constexpr int BaseCapacity = 20;
    static constexpr int CapacityIncrement = 2;
    static constexpr int MaxUnits = 200;
    static constexpr float MultiplierIncrement = 0.1f;
    static constexpr float MaxMultiplier = 5.0f;

    BossLevelTable() = delete;

    // Row j serves boss level j + 1.
    [[nodiscard]] static Row RowAt(int row);
    // The escort of a boss level within the capacity; a weight of 0 or less gives no unit of its kind.
    [[nodiscard]] static EscortCounts Escort(int capacity, int bossLevel, int pawnWeight, int archerWeight, int catapultWeight);
    // Offsets from the group's centre of count units; throws std::out_of_range naming "formationType"
    // for a layout outside the three known ones.
    static void LayoutOffsets(UnitData::FormationType formationType, int count, std::vector<Engine::Vector2>& offsets);
};

}
