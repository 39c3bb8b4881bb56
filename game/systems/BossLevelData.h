#pragma once

#include "engine/core/Prefab.h"

#include <memory>

namespace Systems {

// One row of the boss table.
struct BossLevelData {
    std::shared_ptr<const Engine::Prefab> bossPrefab;
    int rewardAmount = 0;
    float difficultyMultiplier = 1.0f;
    int totalCapacity = 0;
};

}
