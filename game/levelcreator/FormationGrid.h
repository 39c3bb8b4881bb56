#pragma once

#include "game/levelcreator/SoldierType.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace FormationTool {

// The authoring tool's 10 x 11 grid of cells and its running weight (the score).
class FormationGrid {
public:
    static constexpr int ROWS = 10;
    static constexpr int COLUMNS = 11;
    static constexpr int HALF_COLUMNS = 5;
    static constexpr int CellCount = ROWS * COLUMNS;

    using Generator = std::mt19937;

    struct Cell {
        SoldierType type = SoldierType::Empty;
        int weight = 0;
    };
    // A type the random fill may place, with its weight.
    struct Choice {
        SoldierType type = SoldierType::Empty;
        int weight = 0;
    };

    [[nodiscard]] const Cell& At(int index) const { return _cells[static_cast<std::size_t>(index)]; }
    [[nodiscard]] int Score() const { return _score; }
    [[nodiscard]] bool IsEmpty() const;

    // The score gains the cell's new weight and loses its previous one.
    void Paint(int index, SoldierType type, int weight);
    void Erase(int index);
    void EraseAll();
    // Every non-empty cell takes the type; the score is recounted.
    void SetAllOccupied(SoldierType type, int weight);

    // Fills the left five columns at random to at most half the target, mirrors them onto the right
    // five and trims back to the target plus 2; the middle column stays empty. False, changing
    // nothing, when there is no type or the target is not positive.
    bool RandomFill(int targetWeight, const std::vector<Choice>& types, Generator& rng);

    // Row i, column j is cell i x 11 + j.
    [[nodiscard]] std::vector<std::vector<int>> Matrix() const;

    // Uniform in [0, count); the same on every standard library, so that a kept seed repeats a fill.
    [[nodiscard]] static int Draw(Generator& rng, int count);

private:
    std::array<Cell, CellCount> _cells{};
    int _score = 0;
};

}
