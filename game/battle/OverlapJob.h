#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/battle/SpatialGrid.h"

#include <cstddef>
#include <cstdint>

namespace Battle {

// The separation rule for one unit: overlapping units push each other a little apart, and units are
// pushed out of elliptical obstacles. It reads only the copied arrays and writes only its own unit's new
// position, so units may run on any thread in any order.
struct OverlapJob {
    static constexpr float SeparationStep = 0.001f;
    static constexpr int MaxObstaclePushSteps = 10;

    // By slot.
    Engine::Vector3* NewPositions = nullptr;
    const float* Radii = nullptr;
    // Units destroyed at the end of this frame still push their neighbours but are not moved themselves.
    const std::uint8_t* IsLeaving = nullptr;
    // The units and their positions, projectiles left out: both the ones to move and their neighbours.
    const SpatialGrid* PositionMap = nullptr;
    const Engine::Vector3* ObstaclePositions = nullptr;
    const Engine::Vector2* ObstacleSizes = nullptr;
    const std::uint8_t* ObstacleIsEllipse = nullptr;
    float overlapThreshold = 0.01f;
    std::size_t ObstacleCount = 0;

    // The item-th unit of the grid in cell order, so that units next to each other run together.
    void Execute(std::size_t item) const;

private:
    [[nodiscard]] Engine::Vector3 Separate(std::uint32_t slot, Engine::Vector3 p) const;
    void PushOutOfObstacles(std::uint32_t slot, Engine::Vector3 p, Engine::Vector3& acc) const;
};

}
