#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/battle/SpatialGrid.h"

#include <cstddef>
#include <cstdint>

namespace Battle {

// The separation rule for one slot: overlapping units push each other a little apart, and units are
// pushed out of elliptical obstacles. It reads only the copied arrays and writes only its own slot, so
// slots may run on any thread in any order.
struct OverlapJob {
    static constexpr float SeparationStep = 0.001f;
    static constexpr int MaxObstaclePushSteps = 10;

    const Engine::Vector3* Positions = nullptr;
    Engine::Vector3* NewPositions = nullptr;
    const float* Radii = nullptr;
    // Built over Positions: the search reads the neighbours' positions from it.
    const SpatialGrid* PositionMap = nullptr;
    const std::uint8_t* IsProjectile = nullptr;
    // Units destroyed at the end of this frame still push their neighbours but are not moved themselves.
    const std::uint8_t* IsLeaving = nullptr;
    const Engine::Vector3* ObstaclePositions = nullptr;
    const Engine::Vector2* ObstacleSizes = nullptr;
    const std::uint8_t* ObstacleIsEllipse = nullptr;
    float overlapThreshold = 0.01f;
    std::size_t Count = 0;
    std::size_t ObstacleCount = 0;

    void Execute(std::size_t slot) const;

private:
    [[nodiscard]] Engine::Vector3 Separate(std::size_t slot) const;
    void PushOutOfObstacles(std::size_t slot, Engine::Vector3& acc) const;
};

}
