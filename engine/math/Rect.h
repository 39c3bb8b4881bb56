/*
 * Works out corners, centre and point containment from a stored corner and size, so changing x or
 * y moves the whole rectangle.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle given by its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    [[nodiscard]] constexpr Vector2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] constexpr bool Contains(Vector2 point) const
    {
        // Edges count as inside: {0, 0, 2, 1} contains (2, 1), and a rectangle of zero size still
        // contains its corner.
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

}
