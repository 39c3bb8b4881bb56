#pragma once

#include "game/core/Bounds.h"

#include <cstdint>
#include <string>

namespace Engine {
class Camera;
}

namespace Core {

// Shared helpers of the game: the gold display format and its reverse, and the camera's view.
class Utils {
public:
    Utils() = delete;

    // Whole numbers up to 999 (negative ones too); above, at most two decimals and a suffix: K 1e3, M 1e6,
    // B 1e9, T 1e12, Q 1e15, Qi 1e18. A value that would show as 1000 of a suffix shows as 1 of the next
    // (999,999 is "1M"). The decimal separator is always "." whatever the device's language, so that a
    // shown amount reads the same everywhere and parses back.
    [[nodiscard]] static std::string FormatCurrency(std::int64_t value);
    // The reverse of FormatCurrency with the same factors: an optional "-", digits and "." and then the
    // suffix; text that does not start with a number gives 0. Saturates at the 64-bit range.
    [[nodiscard]] static std::int64_t ParseFormattedCurrency(const std::string& formattedValue);
    // Truncates toward zero, saturating at the 64-bit range; NaN gives 0.
    [[nodiscard]] static std::int64_t ToInt64(double value);
    // The world area an orthographic camera shows on the current screen (zero depth; zero width while
    // the screen has no area).
    [[nodiscard]] static Bounds GetCameraBounds(const Engine::Camera& camera);
};

}
