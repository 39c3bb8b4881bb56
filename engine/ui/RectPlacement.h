#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

// Where an interface element lies on the screen: its rectangle in its own local space (the pivot at
// the origin) and the map from that space to screen pixels (origin bottom-left).
struct RectPlacement {
    Rect rect;
    Vector2 origin;
    Vector2 scale{1.0f, 1.0f};

    [[nodiscard]] Vector2 ToScreen(Vector2 local) const
    {
        return {origin.x + local.x * scale.x, origin.y + local.y * scale.y};
    }
    [[nodiscard]] std::optional<Vector2> ToLocal(Vector2 screen) const
    {
        if (scale.x == 0.0f || scale.y == 0.0f) {
            return std::nullopt;
        }
        return Vector2{(screen.x - origin.x) / scale.x, (screen.y - origin.y) / scale.y};
    }
    // A local rectangle on the screen; a mirroring scale still gives a positive size.
    [[nodiscard]] Rect ToScreen(const Rect& local) const
    {
        const Vector2 a = ToScreen(local.Min());
        const Vector2 b = ToScreen(local.Max());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    [[nodiscard]] Rect ScreenRect() const { return ToScreen(rect); }
};

}
