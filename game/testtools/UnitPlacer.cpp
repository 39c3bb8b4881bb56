/*
 * Reads formation patterns from JSON text on Start and instantiates the unit template at the cells
 * of one pattern that hold 1. Each missing input is logged and ends the method before anything is
 * placed; skipped patterns only produce warnings.
 */
#include "game/testtools/UnitPlacer.h"

#include "engine/log/Log.h"
#include "game/systems/FormationReader.h"

#include <algorithm>

namespace TestTools {
namespace {

constexpr std::size_t LaidOutPattern = 3;

}

void UnitPlacer::Start()
{
    if (!jsonFile) {
        Engine::Log::Error("JSON dosyası atanmamış!");
        return;
    }
    Systems::FormationReader::Result read = Systems::FormationReader::Read(*jsonFile);
    for (const std::string& skipped : read.Skipped) {
        Engine::Log::Warning(skipped);
    }
    if (!read.HasPatterns) {
        Engine::Log::Error(read.Error);
        return;
    }
    if (read.Formations.empty()) {
        Engine::Log::Warning("JSON dosyasında pattern bulunamadı!");
        return;
    }
    // The index counts from zero, so index 3 needs at least four usable patterns.
    if (read.Formations.size() <= LaidOutPattern) {
        Engine::Log::Warning("The formation file holds " + std::to_string(read.Formations.size()) +
                             " usable patterns; the fourth is laid out, so nothing is placed.");
        return;
    }
    if (!unitPrefab) {
        Engine::Log::Error("UnitPlacer has no unit template to place.");
        return;
    }
    // Needs at least one row; the first row's length sets the column count for the whole grid.
    const auto& matrix = read.Formations[LaidOutPattern].Matrix;
    const float rows = static_cast<float>(matrix.size());
    const float columns = static_cast<float>(matrix.front().size());
    // The smaller quotient keeps cells square and the grid inside the area. Four rows of five
    // columns in a 10 x 10 area give min(2, 2.5) = 2.
    const float cell = std::min((maxX - minX) / columns, (maxY - minY) / rows);
    const float half = cell / 2.0f;
    const float x0 = minX + ((maxX - minX) - cell * columns) / 2.0f;
    // Row 0 lies at the top, so y falls as i grows. In that example yTop is 4 and the first cell's
    // centre is (-4, 3).
    const float yTop = maxY - ((maxY - minY) - cell * rows) / 2.0f;
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        for (std::size_t j = 0; j < matrix[i].size(); ++j) {
            if (matrix[i][j] == 1) {
                Engine::Instantiate(*unitPrefab, {x0 + cell * static_cast<float>(j) + half,
                                                  yTop - cell * static_cast<float>(i) - half, 0.0f});
            }
        }
    }
}

}
