/*
 * Turns whole amounts into short text and back, narrows doubles to 64-bit integers and works out
 * the area a camera shows. One suffix table serves both directions of the currency text.
 * Formatting rounds, so parsing returns the shown amount and not the original: 1,234,567 becomes
 * "1.23M", which parses to 1,230,000.
 */
#include "game/core/Utils.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Core {
namespace {

// divisor must be ten to the power of exponent: formatting divides by the one, parsing shifts
// digits by the other.
struct Suffix {
    std::int64_t divisor;
    int exponent;
    const char* text;
};

// Keep the rows ascending, as FormatCurrency climbs them until the next divisor exceeds the value.
constexpr std::array<Suffix, 6> Suffixes{{
    {1'000, 3, "K"},
    {1'000'000, 6, "M"},
    {1'000'000'000, 9, "B"},
    {1'000'000'000'000, 12, "T"},
    {1'000'000'000'000'000, 15, "Q"},
    {1'000'000'000'000'000'000, 18, "Qi"},
}};

// At most two decimals, trailing zeros dropped; to_chars ignores the locale, so the point is always ".".
std::string AtMostTwoDecimals(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    // Two decimals are always written, so this stops at the point at the latest: "100.00" becomes
    // "100." and then "100", keeping the zeros of the whole part.
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string Shown(std::int64_t value, const Suffix& suffix)
{
    return AtMostTwoDecimals(static_cast<float>(value) / static_cast<float>(suffix.divisor)) + suffix.text;
}

int SuffixExponent(const std::string& text)
{
    auto endsWith = [&](std::string_view tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (auto it = Suffixes.rbegin(); it != Suffixes.rend(); ++it) {
        if (endsWith(it->text)) {
            return it->exponent;
        }
    }
    return 0;
}

}

std::int64_t Utils::ToInt64(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exact as a double; everything strictly inside (-2^63, 2^63) converts without overflow.
    constexpr double limit = 9223372036854775808.0;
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
    while (range + 1 < Suffixes.size() && value >= Suffixes[range + 1].divisor) {
        ++range;
    }
    std::string text = Shown(value, Suffixes[range]);
    // Rounding can carry a range's top to "1000"; that amount is 1 of the next suffix.
    if (range + 1 < Suffixes.size() && text.starts_with("1000")) {
        // For 999,999 the first try gives "1000K"; divided by a million it is 0.999999, which
        // rounds to "1M".
        text = Shown(value, Suffixes[range + 1]);
    }
    return text;
}

std::int64_t Utils::ParseFormattedCurrency(const std::string& formattedValue)
{
    // Decimal digits are scaled exactly: in binary floating point 2.01 * 1000 truncates to 2009.
    const bool negative = !formattedValue.empty() && formattedValue.front() == '-';
    std::string digits;
    int fractionalDigits = 0;
    bool seenPoint = false;
    for (std::size_t i = negative ? 1 : 0; i < formattedValue.size(); ++i) {
        const char c = formattedValue[i];
        if (c == '.') {
            if (seenPoint) {
                return 0;
            }
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            fractionalDigits += seenPoint ? 1 : 0;
        } else {
            break;
        }
    }
    if (digits.empty()) {
        return 0;
    }
    // The digits were collected without the point, so its place is made up for here: "1.23M" gives
    // "123" with two decimals, a shift of 6 - 2 = 4, and "1230000".
    const int shift = SuffixExponent(formattedValue) - fractionalDigits;
    if (shift >= 0) {
        digits.append(static_cast<std::size_t>(shift), '0');
    } else {
        // Drops the digits below one, so "1.75" gives "175", a shift of -2, and 1.
        digits.resize(digits.size() - std::min(digits.size(), static_cast<std::size_t>(-shift)));
    }
    // The negative range reaches one further, to 2^63.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so that magnitude never passes limit or wraps.
        if (magnitude > (limit - digit) / 10) {
            return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        }
        magnitude = magnitude * 10 + digit;
    }
    if (negative) {
        // A magnitude of 2^63 has no positive int64_t to negate, so the minimum is returned
        // directly.
        return magnitude == limit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    }
    return static_cast<std::int64_t>(magnitude);
}

Bounds Utils::GetCameraBounds(const Engine::Camera& camera)
{
    // orthographicSize is half the visible height: a size of 5 at an aspect of 2 gives half sizes
    // of 10 and 5.
    const float halfHeight = camera.orthographicSize;
    return {camera.GetTransform().Position(), {Engine::Camera::Aspect() * halfHeight, halfHeight, 0.0f}};
}

}
