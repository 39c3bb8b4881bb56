#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/CircleIntersection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// A uniform grid over circles, built in one pass by counting sort. Circles are known by their index in
// the built list; each cell lists its circles in index order. Circles that would span many cells sit
// in a short list that every query tests instead. Building keeps the storage, so a steady rebuild
// allocates nothing. Queries only read.
class CircleGrid {
public:
    struct Circle {
        Vector2 Centre;
        float Radius = 0.0f;
        // The layer bits a query mask must share; 0 is never found.
        std::uint32_t Layers = 0;
    };
    struct Hit {
        std::uint32_t Index;
        Vector2 Point;
        float Distance;
    };

    // A circle with a position or radius that is not finite, or a negative radius, is never found.
    void Build(std::span<const Circle> circles);
    // Leaves the circle out of every answer until the next build.
    void Exclude(std::uint32_t index) { _circles[index].Layers = 0; }
    [[nodiscard]] std::size_t Count() const { return _circles.size(); }

    // The first circle the ray meets within the distance; on equal distances the lowest index. Nothing
    // for a zero or broken direction or a negative distance.
    [[nodiscard]] std::optional<Hit> Raycast(Vector2 origin, Vector2 direction, float distance,
                                             std::uint32_t layerMask) const;

    // Calls visit(index) once for each circle that overlaps the given one, in no particular order.
    template <class Visit>
    void Overlap(Vector2 centre, float radius, std::uint32_t layerMask, Visit&& visit) const
    {
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !(radius >= 0.0f)) {
            return;
        }
        const auto test = [&](std::uint32_t index) {
            const Circle& circle = _circles[index];
            if ((circle.Layers & layerMask) != 0 && CirclesOverlap(centre, radius, circle.Centre, circle.Radius)) {
                visit(index);
            }
        };
        for (const std::uint32_t index : _large) {
            test(index);
        }
        if (_columns == 0 || centre.x + radius < _min.x || centre.y + radius < _min.y || centre.x - radius > _max.x ||
            centre.y - radius > _max.y) {
            return;
        }
        const CellRange range = RangeOf(centre, radius);
        for (int row = range.Y0; row <= range.Y1; ++row) {
            for (int column = range.X0; column <= range.X1; ++column) {
                const std::size_t cell = CellAt(column, row);
                for (std::uint32_t item = _cellStart[cell]; item < _cellStart[cell + 1]; ++item) {
                    const std::uint32_t index = _cellItems[item];
                    // A circle in several cells of the range is taken in the first of them only.
                    const CellRange& own = _ranges[index];
                    if (column == std::max(own.X0, range.X0) && row == std::max(own.Y0, range.Y0)) {
                        test(index);
                    }
                }
            }
        }
    }

private:
    struct CellRange {
        int X0 = 0;
        int Y0 = 0;
        int X1 = -1;
        int Y1 = -1;
    };

    [[nodiscard]] static bool Usable(const Circle& circle);
    void ChooseCells(std::size_t usable, float diameterSum);
    [[nodiscard]] int ColumnOf(float x) const;
    [[nodiscard]] int RowOf(float y) const;
    // The cells a circle's bounds reach, widened a little so that a circle just touching a cell edge
    // is found from both sides of it.
    [[nodiscard]] CellRange RangeOf(Vector2 centre, float radius) const;
    [[nodiscard]] std::size_t CellAt(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column);
    }
    void TestCircle(std::uint32_t index, Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask,
                    std::optional<Hit>& best) const;

    std::vector<Circle> _circles;
    std::vector<CellRange> _ranges;
    std::vector<std::uint32_t> _cellStart;
    std::vector<std::uint32_t> _cellItems;
    std::vector<std::uint32_t> _large;
    Vector2 _min;
    Vector2 _max;
    float _cellSize = 1.0f;
    float _inverseCellSize = 1.0f;
    float _margin = 0.0f;
    int _columns = 0;
    int _rows = 0;
};

}
