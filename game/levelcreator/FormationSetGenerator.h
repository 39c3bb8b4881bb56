#pragma once

#include "game/systems/Formation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace FormationTool {

// Makes the shipped formation file with the authoring tool's own grid: for every weight a "mixed" and
// an "all_1s" formation, and an "all_2s" one for even weights. The random fill mirrors its cells and
// so reaches only even totals; the middle column makes up the rest.
class FormationSetGenerator {
public:
    // The seed the shipped file was made with; the same seed makes the same file.
    static constexpr std::uint32_t ShippedSeed = 20261230;
    static constexpr int LightestWeight = 15;
    // All pawns fill the grid's 110 cells at most.
    static constexpr int HeaviestWeight = 110;

    struct Result {
        std::vector<Systems::Formation> patterns;
        // Set when some weight and variant could not be made.
        std::string error;
    };

    [[nodiscard]] static Result Generate(std::uint32_t seed, int lightest = LightestWeight, int heaviest = HeaviestWeight);
};

}
