#include "game/core/Utils.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Core {
namespace {

struct Suffix {
    double divisor;
    const char* text;
};

// T is 1e12, Q 1e15 and Qi 1e18, so that each range shows between 1 and 999.99 of its suffix.
constexpr std::array<Suffix, 6> Suffixes{{
    {1e3, "K"}, {1e6, "M"}, {1e9, "B"}, {1e12, "T"}, {1e15, "Q"}, {1e18, "Qi"},
}};

std::string TwoDecimals(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}

std::int64_t Utils::ToInt64(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double limit = 9223372036854775807.0;
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

std::string Utils::FormatCurrency(std::int64_t value)
{
    if (value <= 999) {
        return std::to_string(value);
    }
    std::size_t range = 0;
    while (range + 1 < Suffixes.size() && static_cast<double>(value) >= Suffixes[range + 1].divisor) {
        ++range;
    }
    float shown = static_cast<float>(value) / static_cast<float>(Suffixes[range].divisor);
    // A value that rounds to 1000 of its suffix is shown with the next one (999,999 is 1M).
    if (range + 1 < Suffixes.size() && std::round(shown * 100.0f) / 100.0f >= 1000.0f) {
        ++range;
        shown = static_cast<float>(value) / static_cast<float>(Suffixes[range].divisor);
    }
    return TwoDecimals(shown) + Suffixes[range].text;
}

std::int64_t Utils::ParseFormattedCurrency(const std::string& formattedValue)
{
    std::size_t length = 0;
    while (length < formattedValue.size() &&
           ((formattedValue[length] >= '0' && formattedValue[length] <= '9') || formattedValue[length] == '.')) {
        ++length;
    }
    double number = 0.0;
    const char* begin = formattedValue.data();
    const auto result = std::from_chars(begin, begin + length, number);
    if (length == 0 || result.ec != std::errc() || result.ptr != begin + length) {
        return 0;
    }
    auto endsWith = [&](const char* suffix) {
        const std::string tail(suffix);
        return formattedValue.size() >= tail.size() &&
               formattedValue.compare(formattedValue.size() - tail.size(), tail.size(), tail) == 0;
    };
    double factor = 1.0;
    if (endsWith("Qi")) {
        factor = 1e18;
    } else if (endsWith("Q")) {
        factor = 1e15;
    } else if (endsWith("T")) {
        factor = 1e12;
    } else if (endsWith("B")) {
        factor = 1e9;
    } else if (endsWith("M")) {
        factor = 1e6;
    } else if (endsWith("K")) {
        factor = 1e3;
    }
    return ToInt64(number * factor);
}

}
