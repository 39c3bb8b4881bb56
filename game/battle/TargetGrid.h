#pragma once

#include "engine/math/Vector3.h"
#include "game/battle/SpatialGrid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Battle {

// The nearest-point search over one side's units while they move one by one: the grid is built from the
// positions at the start of the frame, each move widens a margin, and candidates are always measured at
// their live positions. It picks exactly what a scan of the list in order picks: the smallest squared
// distance in three dimensions, the earliest index on a tie.
class TargetGrid {
public:
    static constexpr std::size_t NoTarget = static_cast<std::size_t>(-1);
    // Below this many live entries a plain scan is cheaper than the grid.
    static constexpr std::size_t LinearLimit = 32;

    // Index k of the list: its position, or a hole that is never chosen.
    void Reset(std::size_t count);
    void Set(std::size_t index, Engine::Vector3 position);
    void SetHole(std::size_t index);
    void Build();
    // A move after the build.
    void Move(std::size_t index, Engine::Vector3 position);

    [[nodiscard]] std::size_t Nearest(Engine::Vector3 from) const;
    [[nodiscard]] std::size_t NearestByScan(Engine::Vector3 from) const;
    [[nodiscard]] Engine::Vector3 PositionOf(std::size_t index) const { return _live[index]; }

private:
    [[nodiscard]] std::size_t NearestByGrid(Engine::Vector3 from) const;

    std::vector<Engine::Vector3> _live;
    std::vector<Engine::Vector3> _built;
    std::vector<std::uint8_t> _hole;
    std::size_t _liveCount = 0;
    float _margin = 0.0f;
    SpatialGrid _grid;
};

}
