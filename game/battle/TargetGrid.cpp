/*
 * Finds the nearest live point by walking square rings of cells outward from the query until no
 * farther ring can hold a closer one. Reset sizes the list, Set or SetHole fills each index, and
 * Build copies the positions and makes the grid. After that Move changes only the live copy and
 * raises the margin, which loosens the stopping rule instead of moving items between cells.
 * Nearest scans the whole list when few entries are live or when the margin or the query is not
 * finite.
 */
#include "game/battle/TargetGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Battle {
namespace {

// A little slack on the pruning bound, so that rounding never drops a candidate that ties.
constexpr float BoundSlack = 1e-4f;
constexpr double CellShare = 2.0;
constexpr double MinCell = 0.1;
constexpr double MaxCell = 4.0;

}

void TargetGrid::Reset(std::size_t count)
{
    // Resizing keeps old positions while the holes are cleared, so every index needs Set or
    // SetHole again before Build.
    _live.resize(count);
    _hole.assign(count, 0);
    _liveCount = count;
}

void TargetGrid::Set(std::size_t index, Engine::Vector3 position) { _live[index] = position; }

void TargetGrid::SetHole(std::size_t index)
{
    // The test keeps a repeated call from lowering the live count twice.
    if (_hole[index] == 0) {
        _hole[index] = 1;
        --_liveCount;
    }
}

void TargetGrid::Build()
{
    // The copy is made even when no grid follows, because Move measures against it.
    _built = _live;
    _margin = 0.0f;
    if (_liveCount < LinearLimit) {
        return;
    }
    // About two units a cell, however packed: the search then looks at few more than it must.
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (std::size_t i = 0; i < _built.size(); ++i) {
        if (_hole[i] == 0 && std::isfinite(_built[i].x) && std::isfinite(_built[i].y)) {
            minX = std::min(minX, _built[i].x);
            maxX = std::max(maxX, _built[i].x);
            minY = std::min(minY, _built[i].y);
            maxY = std::max(maxY, _built[i].y);
        }
    }
    const double area = std::max(0.0, static_cast<double>(maxX) - minX) * std::max(0.0, static_cast<double>(maxY) - minY);
    // 200 units over 40 by 10 give sqrt(2 * 400 / 200) = 2. Units on one line have no area and get
    // the smallest cell.
    const double cell = std::sqrt(CellShare * area / static_cast<double>(_liveCount));
    _grid.Build(_built.data(), _built.size(), static_cast<float>(std::clamp(cell, MinCell, MaxCell)), _hole.data());
}

void TargetGrid::Move(std::size_t index, Engine::Vector3 position)
{
    _live[index] = position;
    const Engine::Vector3 from = _built[index];
    // Measured from the built place, not the last one, so many small steps do not add up; the
    // margin keeps the largest such distance.
    const float moved = std::hypot(position.x - from.x, position.y - from.y);
    // A move to a position that is not finite leaves nothing the grid can bound: scan from then on.
    _margin = std::isfinite(moved) ? std::max(_margin, moved) : std::numeric_limits<float>::infinity();
}

std::size_t TargetGrid::Nearest(Engine::Vector3 from) const
{
    if (_liveCount < LinearLimit || !std::isfinite(_margin) || !std::isfinite(from.x) || !std::isfinite(from.y)) {
        return NearestByScan(from);
    }
    return NearestByGrid(from);
}

std::size_t TargetGrid::NearestByScan(Engine::Vector3 from) const
{
    std::size_t best = NoTarget;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < _live.size(); ++i) {
        if (_hole[i] != 0) {
            continue;
        }
        const float distance = (_live[i] - from).SqrMagnitude();
        // The strict comparison keeps the earliest index on a tie, and a NaN distance never wins.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

std::size_t TargetGrid::NearestByGrid(Engine::Vector3 from) const
{
    if (_grid.Empty()) {
        return NearestByScan(from);
    }
    const int qx = _grid.CellX(from.x);
    const int qy = _grid.CellY(from.y);
    const float cell = _grid.CellSize();
    const float left = from.x - _grid.CellLeft(qx);
    const float bottom = from.y - _grid.CellBottom(qy);
    // Distance from the query to the nearest side of its own cell: in a cell of 2, at 0.5 from the
    // left and 0.8 from the bottom, it is 0.5.
    const float edge = std::max(0.0f, std::min({left, cell - left, bottom, cell - bottom}));
    const int width = _grid.Width();
    const int height = _grid.Height();
    // Rings that miss the grid hold nothing: start at the first that reaches it.
    const int firstRing = std::max({0, -qx, qx - (width - 1), -qy, qy - (height - 1)});
    const int lastRing = std::max({qx, width - 1 - qx, qy, height - 1 - qy});

    std::size_t best = NoTarget;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto visit = [&](int cx, int cy) {
        for (const std::uint32_t item : _grid.Cell(cx, cy)) {
            const float distance = (_live[item] - from).SqrMagnitude();
            // Cells are not visited in index order, so ties must compare indices to match the
            // scan.
            if (distance < bestDistance || (distance == bestDistance && item < best)) {
                best = item;
                bestDistance = distance;
            }
        }
    };
    for (int ring = firstRing; ring <= lastRing; ++ring) {
        if (best != NoTarget) {
            // Everything in this ring and beyond stood at least this far in the plane when the grid was built.
            const float bound = static_cast<float>(ring - 1) * cell + edge - _margin - BoundSlack;
            // A negative bound would look large once squared, so it must be ruled out first.
            if (bound > 0.0f && bound * bound > bestDistance) {
                break;
            }
        }
        const int x0 = std::max(0, qx - ring);
        const int x1 = std::min(width - 1, qx + ring);
        const int y0 = std::max(0, qy - ring + 1);
        const int y1 = std::min(height - 1, qy + ring - 1);
        // The bottom and top rows take the corners and the side columns leave them out, so no cell
        // is visited twice. Ring 0 is one cell, read by the bottom row alone.
        if (qy - ring >= 0 && qy - ring < height) {
            for (int cx = x0; cx <= x1; ++cx) {
                visit(cx, qy - ring);
            }
        }
        if (ring > 0 && qy + ring >= 0 && qy + ring < height) {
            for (int cx = x0; cx <= x1; ++cx) {
                visit(cx, qy + ring);
            }
        }
        if (ring > 0) {
            for (int cy = y0; cy <= y1; ++cy) {
                if (qx - ring >= 0 && qx - ring < width) {
                    visit(qx - ring, cy);
                }
                if (qx + ring >= 0 && qx + ring < width) {
                    visit(qx + ring, cy);
                }
            }
        }
    }
    return best;
}

}
