#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace Engine {
class Camera;
}

namespace Core {

struct Bounds {
    Engine::Vector3 center;
    Engine::Vector3 extents;
};

// Shared helpers of the game: the gold display format and its reverse.
class Utils {
public:
    Utils() = delete;

    // Whole numbers below 1000; above, at most two decimals and a suffix (K, M, B, T, Q, Qi).
    [[nodiscard]] static std::string FormatCurrency(std::int64_t value);
    [[nodiscard]] static std::int64_t ParseFormattedCurrency(const std::string& formattedValue);
    // Truncates toward zero, saturating at the 64-bit range; NaN gives 0.
    [[nodiscard]] static std::int64_t ToInt64(double value);
};

}
