#pragma once

#include "engine/math/Rect.h"

namespace Engine {

// The output's size in pixels and its safe area (x, y from the bottom-left, width, height in pixels).
class Screen {
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    [[nodiscard]] static Rect SafeArea();
    // Set by the platform backend (and by tests).
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect safeArea);
};

}
