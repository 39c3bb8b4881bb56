/*
 * Edits the grid so that the score stays equal to the sum of the cell weights. Single edits go
 * through Paint, which adjusts the score by the difference, while the bulk edits reset it and
 * count again. RandomFill builds on both and draws only from the caller's generator, so the
 * generator's state decides the result.
 */
#include "game/levelcreator/FormationGrid.h"

#include <algorithm>

namespace FormationTool {

bool FormationGrid::IsEmpty() const
{
    return std::all_of(_cells.begin(), _cells.end(), [](const Cell& cell) { return cell.type == SoldierType::Empty; });
}

void FormationGrid::Paint(int index, SoldierType type, int weight)
{
    Cell& cell = _cells[static_cast<std::size_t>(index)];
    // The old weight must be read before the cell is overwritten: painting weight 1 over weight 3
    // moves the score by -2.
    _score += weight - cell.weight;
    cell = Cell{type, weight};
}

void FormationGrid::Erase(int index) { Paint(index, SoldierType::Empty, 0); }

void FormationGrid::EraseAll()
{
    _cells.fill(Cell{});
    _score = 0;
}

void FormationGrid::SetAllOccupied(SoldierType type, int weight)
{
    _score = 0;
    for (Cell& cell : _cells) {
        if (cell.type != SoldierType::Empty) {
            cell = Cell{type, weight};
            _score += weight;
        }
    }
}

bool FormationGrid::RandomFill(int targetWeight, const std::vector<Choice>& types, Generator& rng)
{
    if (types.empty() || targetWeight <= 0) {
        return false;
    }
    EraseAll();
    // Rounds down, so a target of 15 gives 7 per side and at most 14 after mirroring.
    const int half = targetWeight / 2;
    std::vector<int> candidates;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < HALF_COLUMNS; ++column) {
            candidates.push_back(row * COLUMNS + column);
        }
    }
    int currentWeight = 0;
    std::vector<int> filled;
    while (!candidates.empty() && currentWeight < half) {
        const auto pick = candidates.begin() + Draw(rng, static_cast<int>(candidates.size()));
        const int index = *pick;
        candidates.erase(pick);
        const Choice& choice = types[static_cast<std::size_t>(Draw(rng, static_cast<int>(types.size())))];
        // The cell has already left the candidates, so a type that is too heavy leaves it empty
        // and the loop still ends.
        if (currentWeight + choice.weight > half) {
            continue;
        }
        Paint(index, choice.type, choice.weight);
        currentWeight += choice.weight;
        filled.push_back(index);
    }
    // Column c maps to 10 - c in the same row: index 13 (row 1, column 2) becomes 11 + 8 = 19.
    auto mirror = [](int index) { return (index / COLUMNS) * COLUMNS + (COLUMNS - 1 - index % COLUMNS); };
    for (int index : filled) {
        Paint(mirror(index), At(index).type, At(index).weight);
    }
    while (_score > targetWeight + 2 && !filled.empty()) {
        Erase(mirror(filled.back()));
        Erase(filled.back());
        filled.pop_back();
    }
    return true;
}

std::vector<std::vector<int>> FormationGrid::Matrix() const
{
    std::vector<std::vector<int>> matrix(ROWS, std::vector<int>(COLUMNS, 0));
    for (int index = 0; index < CellCount; ++index) {
        matrix[static_cast<std::size_t>(index / COLUMNS)][static_cast<std::size_t>(index % COLUMNS)] =
            static_cast<int>(At(index).type);
    }
    return matrix;
}

int FormationGrid::Draw(Generator& rng, int count)
{
    // Scales a 32-bit draw without a modulo: for count 10, a draw of 2^31 gives 5, and the largest
    // draw gives 9.
    return static_cast<int>((static_cast<std::uint64_t>(rng()) * static_cast<std::uint64_t>(count)) >> 32);
}

}
