/*
 * Builds a formation list by trial: Generate walks the weights upwards, and for each variant Make
 * repeats a random mirrored fill plus a middle-column top-up until weight and identifier both
 * match. One generator runs through all attempts, so the outcome depends on the seed, the weight
 * range and the order of the draws; reordering variants or adding a draw changes every later
 * formation.
 */
#include "game/levelcreator/FormationSetGenerator.h"

#include "game/levelcreator/FormationGrid.h"
#include "game/levelcreator/PatternFile.h"
#include "game/systems/FormationRules.h"

#include <algorithm>

namespace FormationTool {
namespace {

// Bounds the retries, so a weight that a variant cannot reach ends in an error instead of an
// endless loop.
constexpr int AttemptsPerFormation = 1000;

struct Variant {
    const char* identifier;
    std::vector<FormationGrid::Choice> types;
};

// The game's own rules supply the weight, indexed by the enum's numeric value.
FormationGrid::Choice ChoiceOf(SoldierType type)
{
    return {type, Systems::FormationRules::Game().CellWeights[static_cast<std::size_t>(type)]};
}

// Paints middle-column cells, heaviest type first, until the grid weighs the target; false when the
// ten cells cannot make up the difference.
bool FillMiddleColumn(FormationGrid& grid, int target, std::vector<FormationGrid::Choice> types, FormationGrid::Generator& rng)
{
    std::vector<int> rows;
    for (int row = 0; row < FormationGrid::ROWS; ++row) {
        rows.push_back(row);
    }
    // Sorting the by-value copy makes the search below return the heaviest type that still fits.
    // With weights 5, 2 and 1 and 4 missing, it paints 2 and then 2.
    std::sort(types.begin(), types.end(), [](const auto& a, const auto& b) { return a.weight > b.weight; });
    while (grid.Score() < target) {
        const int missing = target - grid.Score();
        const auto fitting = std::find_if(types.begin(), types.end(), [missing](const auto& c) { return c.weight <= missing; });
        if (fitting == types.end() || rows.empty()) {
            return false;
        }
        const auto pick = rows.begin() + FormationGrid::Draw(rng, static_cast<int>(rows.size()));
        // The middle cell of row 3 is 3 * 11 + 5 = 38. Its row is then removed, so no cell is
        // painted twice.
        grid.Paint(*pick * FormationGrid::COLUMNS + FormationGrid::HALF_COLUMNS, fitting->type, fitting->weight);
        rows.erase(pick);
    }
    return true;
}

std::optional<Systems::Formation> Make(int weight, const Variant& variant, FormationGrid::Generator& rng)
{
    for (int attempt = 0; attempt < AttemptsPerFormation; ++attempt) {
        FormationGrid grid;
        grid.RandomFill(weight, variant.types, rng);
        if (!FillMiddleColumn(grid, weight, variant.types, rng) || grid.Score() != weight) {
            continue;
        }
        Systems::Formation formation{0, PatternFile::MakeIdentifier(grid.Matrix()), grid.Score(), grid.Matrix()};
        // A fill for the mixed variant can happen to use a single type and be named "all_1s"; such
        // a grid is thrown away and tried again.
        if (formation.identifier == variant.identifier) {
            return formation;
        }
    }
    return std::nullopt;
}

}

FormationSetGenerator::Result FormationSetGenerator::Generate(std::uint32_t seed, int lightest, int heaviest)
{
    const Variant mixed{"mixed", {ChoiceOf(SoldierType::Pawn), ChoiceOf(SoldierType::Arrow), ChoiceOf(SoldierType::Catapult)}};
    const Variant pawns{"all_1s", {ChoiceOf(SoldierType::Pawn)}};
    const Variant archers{"all_2s", {ChoiceOf(SoldierType::Arrow)}};
    FormationGrid::Generator rng(seed);
    Result result;
    for (int weight = lightest; weight <= heaviest; ++weight) {
        for (const Variant* variant : {&mixed, &pawns, &archers}) {
            // Weight 15 therefore yields two formations and weight 16 three.
            if (variant == &archers && weight % 2 != 0) {
                continue;
            }
            std::optional<Systems::Formation> formation = Make(weight, *variant, rng);
            if (!formation) {
                result.error = "No \"" + std::string(variant->identifier) + "\" formation of weight " +
                               std::to_string(weight) + " could be made.";
                // The formations made so far stay in the result beside the error, so a caller has
                // to check the error first.
                return result;
            }
            PatternFile::AddPattern(result.patterns, std::move(*formation));
        }
    }
    return result;
}

}
