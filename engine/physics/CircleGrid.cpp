/*
 * Finds the first circle along a ray by sorting circles into a uniform grid of square cells, so
 * that circles far from the ray can be skipped. Build copies the circles, sizes the cells and
 * fills a flat item list in which _cellStart marks where each cell's items begin; Raycast then
 * walks the cells along the ray and tests what they hold. Circles spanning too many cells go to a
 * separate list that is tested before the walk. Queries see the circles as they were at the last
 * Build, so changes need another one.
 */
#include "engine/physics/CircleGrid.h"

#include <limits>
#include <utility>

namespace Engine {
namespace {

// A cell edge of two mean diameters keeps a typical circle within four cells.
constexpr float CellEdgeInDiameters = 2.0f;
constexpr float MaxCellsPerAxis = 1024.0f;
// Cells per usable circle, so that sparse circles over a wide area do not make a huge empty grid.
constexpr double CellsPerCircle = 4.0;
constexpr double MinCellLimit = 64.0;
// A circle reaching more cells than this is tested by every query instead.
constexpr int LargeSpan = 16;
// The widening of circle bounds as a fraction of the cell edge; it covers the rounding of the walk.
constexpr float MarginFraction = 1.0f / 64.0f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

}

// Layers of 0 can match no mask, and the radius test also rejects NaN. A radius of 0 stays usable,
// as a point.
bool CircleGrid::Usable(const Circle& circle)
{
    // A position or radius that is not finite leaves a bound that is not finite, or NaN.
    const float radius = circle.Radius;
    return circle.Layers != 0 && radius >= 0.0f && std::isfinite(circle.Centre.x - radius) &&
           std::isfinite(circle.Centre.x + radius) && std::isfinite(circle.Centre.y - radius) &&
           std::isfinite(circle.Centre.y + radius);
}

void CircleGrid::Build(std::span<const Circle> circles)
{
    _circles.assign(circles.begin(), circles.end());
    _ranges.assign(_circles.size(), CellRange{});
    _large.clear();
    _cellItems.clear();
    // No columns means no grid: Raycast checks this before reading _cellStart, which the early
    // returns below leave in its old state.
    _columns = 0;
    _rows = 0;

    std::size_t usable = 0;
    float diameterSum = 0.0f;
    Vector2 low{Infinity, Infinity};
    Vector2 high{-Infinity, -Infinity};
    for (Circle& circle : _circles) {
        if (!Usable(circle)) {
            // Rejected circles stay in place with no layers, so an index in a Hit still matches
            // the caller's list.
            circle.Layers = 0;
            continue;
        }
        ++usable;
        diameterSum += 2.0f * circle.Radius;
        low = {std::min(low.x, circle.Centre.x - circle.Radius), std::min(low.y, circle.Centre.y - circle.Radius)};
        high = {std::max(high.x, circle.Centre.x + circle.Radius), std::max(high.y, circle.Centre.y + circle.Radius)};
    }
    if (usable == 0) {
        return;
    }
    _min = low;
    _max = high;
    // Two finite bounds can lie too far apart: from -2e38 to 2e38 is 4e38, past the float maximum
    // of about 3.4e38.
    if (!std::isfinite(high.x - low.x) || !std::isfinite(high.y - low.y)) {
        // Bounds beyond float range cannot be cut into cells; every query tests every circle.
        for (std::uint32_t index = 0; index < _circles.size(); ++index) {
            if (_circles[index].Layers != 0) {
                _large.push_back(index);
            }
        }
        return;
    }
    ChooseCells(usable, diameterSum);

    const auto cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    _cellStart.assign(cells + 1, 0);
    for (std::uint32_t index = 0; index < _circles.size(); ++index) {
        const Circle& circle = _circles[index];
        if (circle.Layers == 0) {
            continue;
        }
        const CellRange range = RangeOf(circle.Centre, circle.Radius);
        if ((range.X1 - range.X0 + 1) * (range.Y1 - range.Y0 + 1) > LargeSpan) {
            _large.push_back(index);
            continue;
        }
        _ranges[index] = range;
        for (int row = range.Y0; row <= range.Y1; ++row) {
            for (int column = range.X0; column <= range.X1; ++column) {
                ++_cellStart[CellAt(column, row)];
            }
        }
    }
    // Each cell's count becomes the end of its items; filling backwards then leaves it at their start,
    // with each cell's items in index order.
    for (std::size_t cell = 1; cell < cells; ++cell) {
        _cellStart[cell] += _cellStart[cell - 1];
    }
    // The extra last entry closes the last cell, so a cell's items run from its start to the next
    // cell's. Counts of 2, 0 and 3 become ends of 2, 2 and 5, and after the fill starts of 0, 2
    // and 2, with 5 as the final end.
    _cellStart[cells] = _cellStart[cells - 1];
    _cellItems.resize(_cellStart[cells]);
    for (std::uint32_t index = static_cast<std::uint32_t>(_circles.size()); index-- > 0;) {
        // Unusable and large circles kept the default range, which has to be empty for these loops
        // to skip them.
        const CellRange& range = _ranges[index];
        for (int row = range.Y0; row <= range.Y1; ++row) {
            for (int column = range.X0; column <= range.X1; ++column) {
                _cellItems[--_cellStart[CellAt(column, row)]] = index;
            }
        }
    }
}

void CircleGrid::ChooseCells(std::size_t usable, float diameterSum)
{
    const Vector2 extent = _max - _min;
    float cellSize = std::max(diameterSum / static_cast<float>(usable) * CellEdgeInDiameters,
                              std::max(extent.x, extent.y) / MaxCellsPerAxis);
    // Points all in one place have no extent and no diameter, which gives a size of 0 that the
    // divisions below could not use.
    if (!(cellSize > 0.0f)) {
        cellSize = 1.0f;
    }
    const double cellLimit = std::max(MinCellLimit, CellsPerCircle * static_cast<double>(usable));
    const double cells = std::ceil(extent.x / cellSize + 1.0) * std::ceil(extent.y / cellSize + 1.0);
    // Ten circles of radius 0.5 over 100 by 100: the edge starts at 2 and gives 51 by 51, or 2601
    // cells, against a limit of 64. Scaling by the root of 2601 / 64, 6.375, makes the edge 12.75
    // and the grid 8 by 8.
    if (cells > cellLimit) {
        cellSize *= static_cast<float>(std::sqrt(cells / cellLimit));
    }
    _cellSize = cellSize;
    _inverseCellSize = 1.0f / cellSize;
    _margin = cellSize * MarginFraction;
    _min = _min - Vector2{_margin, _margin};
    _columns = std::max(1, static_cast<int>(std::ceil((extent.x + 2.0f * _margin) / cellSize)));
    _rows = std::max(1, static_cast<int>(std::ceil((extent.y + 2.0f * _margin) / cellSize)));
    _max = _min + Vector2{static_cast<float>(_columns) * cellSize, static_cast<float>(_rows) * cellSize};
}

int CircleGrid::ColumnOf(float x) const
{
    // Clamped as floats, NaN to 0, so that no value out of int range is converted.
    const float cell = std::max(0.0f, (x - _min.x) * _inverseCellSize);
    return static_cast<int>(std::min(static_cast<float>(_columns - 1), cell));
}

int CircleGrid::RowOf(float y) const
{
    const float cell = std::max(0.0f, (y - _min.y) * _inverseCellSize);
    return static_cast<int>(std::min(static_cast<float>(_rows - 1), cell));
}

CircleGrid::CellRange CircleGrid::RangeOf(Vector2 centre, float radius) const
{
    // The margin also lists a circle in a neighbouring cell it nearly touches, so a slight
    // rounding in the walk does not miss it.
    const float reach = radius + _margin;
    return {ColumnOf(centre.x - reach), RowOf(centre.y - reach), ColumnOf(centre.x + reach), RowOf(centre.y + reach)};
}

std::optional<CircleGrid::Hit> CircleGrid::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                   std::uint32_t layerMask) const
{
    const auto unitDirection = UnitDirection(direction);
    if (!unitDirection || !std::isfinite(origin.x) || !std::isfinite(origin.y) || !(distance >= 0.0f) ||
        layerMask == 0) {
        return std::nullopt;
    }
    const Vector2 unit = *unitDirection;
    std::optional<Hit> best;
    for (const std::uint32_t index : _large) {
        TestCircle(index, origin, unit, distance, layerMask, best);
    }
    if (_columns == 0) {
        return best;
    }

    // Clips the ray to the grid one axis at a time. With x from 0 to 10, an origin at x -5 facing
    // right and a distance of 8, it is inside from 5 to 8.
    float enter = 0.0f;
    float exit = distance;
    const float origins[2] = {origin.x, origin.y};
    const float directions[2] = {unit.x, unit.y};
    const float lows[2] = {_min.x, _min.y};
    const float highs[2] = {_max.x, _max.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray that does not move along this axis would divide by 0; it is either between the two
        // borders for its whole length or misses the grid.
        if (directions[axis] == 0.0f) {
            if (origins[axis] < lows[axis] || origins[axis] > highs[axis]) {
                return best;
            }
            continue;
        }
        float near = (lows[axis] - origins[axis]) / directions[axis];
        float far = (highs[axis] - origins[axis]) / directions[axis];
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        exit = std::min(exit, far);
    }
    if (enter > exit) {
        return best;
    }

    // Cells in the order the ray enters them, until the ray leaves the grid or its length, or enters a
    // cell beyond the best hit so far.
    const Vector2 start = origin + unit * enter;
    int column = ColumnOf(start.x);
    int row = RowOf(start.y);
    const int stepX = unit.x > 0.0f ? 1 : (unit.x < 0.0f ? -1 : 0);
    const int stepY = unit.y > 0.0f ? 1 : (unit.y < 0.0f ? -1 : 0);
    const auto nextCrossing = [&](int cell, int step, float low, float from, float along) {
        if (step == 0) {
            return Infinity;
        }
        // With cells of 4 starting at 0, cell 2 is left at 12 going up and at 8 going down. The
        // result is measured from the ray's origin, so steps do not pile up rounding errors.
        const float edge = low + static_cast<float>(cell + (step > 0 ? 1 : 0)) * _cellSize;
        return (edge - from) / along;
    };
    float cellEnter = enter;
    while (cellEnter <= exit + _margin && (!best || cellEnter <= best->Distance + _margin)) {
        const std::size_t cell = CellAt(column, row);
        for (std::uint32_t item = _cellStart[cell]; item < _cellStart[cell + 1]; ++item) {
            TestCircle(_cellItems[item], origin, unit, distance, layerMask, best);
        }
        const float nextX = nextCrossing(column, stepX, _min.x, origin.x, unit.x);
        const float nextY = nextCrossing(row, stepY, _min.y, origin.y, unit.y);
        if (nextX < nextY) {
            column += stepX;
            cellEnter = nextX;
        } else {
            row += stepY;
            cellEnter = nextY;
        }
        if (column < 0 || column >= _columns || row < 0 || row >= _rows) {
            break;
        }
    }
    return best;
}

void CircleGrid::TestCircle(std::uint32_t index, Vector2 origin, Vector2 direction, float distance,
                            std::uint32_t layerMask, std::optional<Hit>& best) const
{
    const Circle& circle = _circles[index];
    if ((circle.Layers & layerMask) == 0) {
        return;
    }
    const auto along = RayCircleDistance(origin, direction, circle.Centre, circle.Radius);
    if (!along || *along > distance) {
        return;
    }
    // A tie goes to the lower index, so it does not depend on the order of the cells; meeting a
    // circle again in another cell changes nothing.
    if (!best || *along < best->Distance || (*along == best->Distance && index < best->Index)) {
        best = Hit{index, origin + direction * *along, *along};
    }
}

}
