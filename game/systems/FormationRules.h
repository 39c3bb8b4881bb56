#pragma once

#include <array>

namespace Systems {

// What a formation file entry may hold: cell values 0 to HighestCell, each weighing CellWeights[value].
struct FormationRules {
    int HighestCell = 3;
    std::array<int, 5> CellWeights{0, 1, 2, 6, 0};

    // The cells an ordinary level accepts: empty, pawn, archer and catapult.
    [[nodiscard]] static FormationRules Game() { return {}; }
};

}
