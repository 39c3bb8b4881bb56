#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

// The direction scaled to length 1; nothing for a zero or broken direction. Scaled before normalising,
// so that neither a huge nor a tiny direction overflows to a bad length.
[[nodiscard]] inline std::optional<Vector2> UnitDirection(Vector2 direction)
{
    const float scale = std::max(std::abs(direction.x), std::abs(direction.y));
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        return std::nullopt;
    }
    const Vector2 scaled = direction / scale;
    return scaled / scaled.Magnitude();
}

// Distance along a ray (unit direction) to where it first meets a circle; 0 when it starts inside
// or on the circle, nothing when it misses. A ray that only grazes the circle meets it.
[[nodiscard]] inline std::optional<float> RayCircleDistance(Vector2 origin, Vector2 unitDirection, Vector2 centre,
                                                            float radius)
{
    const Vector2 offset = origin - centre;
    const float radiusSquared = radius * radius;
    if (offset.SqrMagnitude() <= radiusSquared) {
        return 0.0f;
    }
    const float along = Vector2::Dot(offset, unitDirection);
    if (along >= 0.0f) {
        return std::nullopt;
    }
    // Measured from the closest point of the line rather than from b² - c, which loses the tangent
    // to cancellation when the ray starts far away.
    const Vector2 across = offset - unitDirection * along;
    const float halfChordSquared = radiusSquared - across.SqrMagnitude();
    if (halfChordSquared < 0.0f) {
        return std::nullopt;
    }
    return std::max(0.0f, -along - std::sqrt(halfChordSquared));
}

// Circles that touch overlap.
[[nodiscard]] inline bool CirclesOverlap(Vector2 a, float radiusA, Vector2 b, float radiusB)
{
    const float reach = radiusA + radiusB;
    return (a - b).SqrMagnitude() <= reach * reach;
}

}
