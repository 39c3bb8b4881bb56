#include "game/battle/OverlapJob.h"

#include <algorithm>
#include <cmath>

namespace Battle {
namespace {

// Spreads the fallback directions of units standing exactly on an obstacle's centre.
constexpr float GoldenAngle = 2.39996323f;
constexpr float CandidateSlack = 1.001f;

}

void OverlapJob::Execute(std::size_t item) const
{
    const SpatialGrid& grid = *PositionMap;
    if (item >= grid.ItemCount()) {
        return;
    }
    const std::uint32_t slot = grid.Items()[item];
    const Engine::Vector3 p = grid.ItemPositions()[item];
    if (IsLeaving[slot] != 0) {
        NewPositions[slot] = p;
        return;
    }
    Engine::Vector3 acc = Separate(slot, p);
    PushOutOfObstacles(slot, p, acc);
    NewPositions[slot] = acc;
}

Engine::Vector3 OverlapJob::Separate(std::uint32_t slot, Engine::Vector3 p) const
{
    const float r = Radii[slot];
    // The pushes are summed apart from the position: small against small, the sum hardly depends on
    // the order in which the neighbours come.
    Engine::Vector3 push;
    const SpatialGrid& grid = *PositionMap;
    const int cx = grid.CellX(p.x);
    const int cy = grid.CellY(p.y);
    const int x0 = std::max(cx - 1, 0);
    const int x1 = std::min(cx + 1, grid.Width() - 1);
    const int y0 = std::max(cy - 1, 0);
    const int y1 = std::min(cy + 1, grid.Height() - 1);
    const std::uint32_t* items = grid.Items();
    const Engine::Vector3* itemPositions = grid.ItemPositions();
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const std::size_t end = grid.CellEnd(x, y);
            for (std::size_t k = grid.CellBegin(x, y); k < end; ++k) {
                const std::uint32_t other = items[k];
                if (other == slot) {
                    continue;
                }
                const Engine::Vector3 d = p - itemPositions[k];
                const float reach = r + Radii[other] - overlapThreshold;
                // Most candidates are plainly out of reach; only the others pay for the root.
                if (!(d.SqrMagnitude() < reach * reach * CandidateSlack)) {
                    continue;
                }
                const float distance = d.Magnitude();
                if (!(distance < reach)) {
                    continue;
                }
                if (distance > 0.0f) {
                    push += (d / distance) * SeparationStep;
                } else {
                    // Coincident units have no direction between them: the pair parts along x, by slot order.
                    push.x += other > slot ? SeparationStep : -SeparationStep;
                }
            }
        }
    }
    return p + push;
}

void OverlapJob::PushOutOfObstacles(std::uint32_t slot, Engine::Vector3 p, Engine::Vector3& acc) const
{
    const float r = Radii[slot];
    for (std::size_t o = 0; o < ObstacleCount; ++o) {
        const Engine::Vector2 size = ObstacleSizes[o];
        // Rectangles do not push, and neither does an ellipse without area.
        if (ObstacleIsEllipse[o] == 0 || !(size.x > 0.0f) || !(size.y > 0.0f)) {
            continue;
        }
        const Engine::Vector3 centre = ObstaclePositions[o];
        const float a = size.x / 2.0f;
        const float b = size.y / 2.0f;
        const float m = std::min(size.x, size.y);
        const Engine::Vector3 e = p - centre;
        const float u = std::sqrt((e.x / a) * (e.x / a) + (e.y / b) * (e.y / b));
        const float v = 1.0f + r / m;
        if (!(u < v - 0.01f)) {
            continue;
        }
        const float length = e.Magnitude();
        Engine::Vector3 n;
        if (length > 0.0f) {
            n = e / length;
        } else {
            const float angle = static_cast<float>(slot) * GoldenAngle;
            n = {std::cos(angle), std::sin(angle), 0.0f};
        }
        const float step = std::min(m * (v - u), 2.0f * r);
        for (int push = 0; push < MaxObstaclePushSteps; ++push) {
            acc += n * step * 0.5f;
            const float ex = (acc.x - centre.x) / a;
            const float ey = (acc.y - centre.y) / b;
            if (std::sqrt(ex * ex + ey * ey) >= v) {
                break;
            }
        }
    }
}

}
