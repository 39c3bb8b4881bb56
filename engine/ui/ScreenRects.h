#pragma once

#include "engine/math/Rect.h"

namespace Engine {

// Screen rectangles (origin bottom-left) as the render device takes them (origin top-left).
class ScreenRects {
public:
    [[nodiscard]] static constexpr Rect ToDevice(const Rect& screen, float screenHeight)
    {
        return {screen.x, screenHeight - (screen.y + screen.height), screen.width, screen.height};
    }
};

}
