/*
 * Sorts points into square cells with a counting sort, so that a cell's items lie side by side in
 * one array. Build first finds the bounds of the usable points and settles the cell size, then
 * counts the items of each cell, sums the counts and places the items. The cell starts, the item
 * indices and the copied positions belong together, so a later move of a point is not seen until
 * the next Build.
 */
#include "game/battle/SpatialGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Battle {
namespace {

constexpr std::uint32_t Outside = std::numeric_limits<std::uint32_t>::max();

// A bad z also leaves a point out, although only x and y choose the cell.
bool Usable(const Engine::Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}

void SpatialGrid::Build(const Engine::Vector3* positions, std::size_t count, float minCellSize, const std::uint8_t* skip)
{
    _items.clear();
    _itemPositions.clear();
    _cellOfItem.assign(count, Outside);
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if ((skip != nullptr && skip[i] != 0) || !Usable(positions[i])) {
            continue;
        }
        // Marks the item as in; its cell comes below.
        _cellOfItem[i] = 0;
        minX = std::min(minX, positions[i].x);
        minY = std::min(minY, positions[i].y);
        maxX = std::max(maxX, positions[i].x);
        maxY = std::max(maxY, positions[i].y);
        ++used;
    }
    // The origin and cell size keep their former values here, so callers must ask Empty before
    // they look up a cell.
    if (used == 0) {
        _width = 0;
        _height = 0;
        _cellStart.assign(1, 0);
        return;
    }

    // A few cells per item at most: a far outlier widens the cells instead of the memory.
    const double spanX = static_cast<double>(maxX) - minX;
    const double spanY = static_cast<double>(maxY) - minY;
    const double maxCells = 4.0 * static_cast<double>(used) + 64.0;
    double cell = std::max<double>(minCellSize, 1e-6);
    // With 100 items over 1000 by 1000 and a cell of 1, the limit is 464 cells; doubling stops at
    // 64, which gives a grid of 16 by 16.
    while ((spanX / cell + 1.0) * (spanY / cell + 1.0) > maxCells) {
        cell *= 2.0;
    }
    _cellSize = static_cast<float>(cell);
    _originX = minX;
    _originY = minY;
    _width = std::max(1, static_cast<int>(spanX / cell) + 1);
    _height = std::max(1, static_cast<int>(spanY / cell) + 1);

    const std::size_t cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _cellStart.assign(cells + 1, 0);
    std::uint32_t* cellOfItem = _cellOfItem.data();
    std::uint32_t* starts = _cellStart.data();
    const double originX = _originX;
    const double originY = _originY;
    // The stored float size is the one CellOf divides by, so an item's cell here agrees with CellX
    // and CellY.
    const double size = _cellSize;
    for (std::size_t i = 0; i < count; ++i) {
        if (cellOfItem[i] == Outside) {
            continue;
        }
        // Every item lies at or past the origin, where the cell's floor is the truncation.
        const int cx = std::min(static_cast<int>((static_cast<double>(positions[i].x) - originX) / size), _width - 1);
        const int cy = std::min(static_cast<int>((static_cast<double>(positions[i].y) - originY) / size), _height - 1);
        const auto cellIndex = static_cast<std::uint32_t>(cy * _width + cx);
        cellOfItem[i] = cellIndex;
        ++starts[cellIndex];
    }
    // Each cell's count becomes its end, and the items placed from the last back make it the cell's start.
    for (std::size_t c = 1; c < cells; ++c) {
        // Counts 2, 0, 3 become ends 2, 2, 5, and placing the items turns them into starts 0, 2,
        // 2.
        starts[c] += starts[c - 1];
    }
    starts[cells] = static_cast<std::uint32_t>(used);
    _items.resize(used);
    _itemPositions.resize(used);
    std::uint32_t* items = _items.data();
    Engine::Vector3* itemPositions = _itemPositions.data();
    // Going backwards is what leaves each cell's items in rising index order.
    for (std::size_t i = count; i-- > 0;) {
        if (cellOfItem[i] != Outside) {
            const std::uint32_t place = --starts[cellOfItem[i]];
            items[place] = static_cast<std::uint32_t>(i);
            itemPositions[place] = positions[i];
        }
    }
}

}
