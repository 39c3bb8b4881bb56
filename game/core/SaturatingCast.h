#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace Core {

// Truncates toward zero like a plain cast, but pins values beyond the type's range to its ends and
// reads NaN as 0, so that statistics of very high levels cannot overflow.
template <std::integral Int>
[[nodiscard]] Int SaturatingCast(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // Both ends are powers of two (or one less), so these doubles bound the range exactly.
    constexpr double upper = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    if (value >= upper) {
        return std::numeric_limits<Int>::max();
    }
    if (value <= lower) {
        return std::numeric_limits<Int>::min();
    }
    return static_cast<Int>(value);
}

}
