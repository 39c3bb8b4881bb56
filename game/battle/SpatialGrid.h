#pragma once

#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Battle {

// A uniform grid over points in the plane, rebuilt by counting sort so that each cell lists its items in
// index order. The cells grow past the asked size when the points spread so far that the grid would
// outgrow a few cells per item; every search stays exact, it only looks at more items.
class SpatialGrid {
public:
    // Items are the indices below count; those with a non-finite position, or marked in `skip`, are left out.
    void Build(const Engine::Vector3* positions, std::size_t count, float minCellSize, const std::uint8_t* skip = nullptr);

    [[nodiscard]] bool Empty() const { return _items.empty(); }
    [[nodiscard]] std::size_t ItemCount() const { return _items.size(); }
    [[nodiscard]] float CellSize() const { return _cellSize; }
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    // The cell of a point, not clamped: points outside the grid give cells outside [0, Width) x [0, Height).
    [[nodiscard]] int CellX(float x) const { return CellOf(x, _originX); }
    [[nodiscard]] int CellY(float y) const { return CellOf(y, _originY); }
    [[nodiscard]] float CellLeft(int cellX) const { return _originX + static_cast<float>(cellX) * _cellSize; }
    [[nodiscard]] float CellBottom(int cellY) const { return _originY + static_cast<float>(cellY) * _cellSize; }
    // The items of a cell inside the grid, in index order.
    [[nodiscard]] std::span<const std::uint32_t> Cell(int cellX, int cellY) const
    {
        const std::size_t index = CellIndex(cellX, cellY);
        return {_items.data() + _cellStart[index], _items.data() + _cellStart[index + 1]};
    }
    // Where a cell inside the grid starts and ends in the item order, for the lists below.
    [[nodiscard]] std::size_t CellBegin(int cellX, int cellY) const { return _cellStart[CellIndex(cellX, cellY)]; }
    [[nodiscard]] std::size_t CellEnd(int cellX, int cellY) const { return _cellStart[CellIndex(cellX, cellY) + 1]; }
    // Every item cell by cell, and its position as built, side by side, so that a search reads them in a row.
    [[nodiscard]] const std::uint32_t* Items() const { return _items.data(); }
    [[nodiscard]] const Engine::Vector3* ItemPositions() const { return _itemPositions.data(); }

private:
    [[nodiscard]] int CellOf(float value, float origin) const
    {
        const double cell = std::floor((static_cast<double>(value) - origin) / _cellSize);
        return static_cast<int>(std::clamp(cell, -1e9, 1e9));
    }
    [[nodiscard]] std::size_t CellIndex(int cellX, int cellY) const
    {
        return static_cast<std::size_t>(cellY) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(cellX);
    }

    std::vector<std::uint32_t> _items;
    std::vector<Engine::Vector3> _itemPositions;
    std::vector<std::uint32_t> _cellStart;
    std::vector<std::uint32_t> _cellOfItem;
    float _originX = 0.0f;
    float _originY = 0.0f;
    float _cellSize = 1.0f;
    int _width = 0;
    int _height = 0;
};

}
