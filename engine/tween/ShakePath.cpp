/*
 * Builds a zigzag of random points once, in the constructor, and then interpolates along it. At
 * draws no random numbers, so the same progress gives the same offset on each call.
 */
#include "engine/tween/ShakePath.h"

#include "engine/core/Random.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vector3 RandomDirection()
{
    // Rejection keeps the direction uniform; the bound keeps the draw count finite.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const Vector3 candidate{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        const float length = candidate.Magnitude();
        // Very short candidates are refused too, which keeps the division away from zero.
        if (length > 0.1f && length <= 1.0f) {
            return candidate / length;
        }
    }
    return Vector3{1.0f, 0.0f, 0.0f};
}

}

ShakePath::ShakePath(float duration, int vibrato, float randomness, bool fadeOut, bool singleAxis)
{
    // Vibrato 10 over 0.5 seconds gives 5 points; with the zero points at both ends the path has 7
    // points and 6 segments.
    const int count = std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f))));
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    _points.reserve(static_cast<std::size_t>(count) + 2);
    _points.push_back(Vector3{});
    Vector3 direction = singleAxis ? Vector3{1.0f, 0.0f, 0.0f} : RandomDirection();
    for (int index = 1; index <= count; ++index) {
        if (index > 1) {
            direction = -direction;
            if (spread > 0.0f) {
                direction = singleAxis ? direction : RotateDegrees(direction, Random::Range(-spread, spread));
            }
        }
        // With 4 points the fade gives 0.8, 0.6, 0.4 and 0.2.
        float amplitude = fadeOut ? 1.0f - static_cast<float>(index) / static_cast<float>(count + 1) : 1.0f;
        if (singleAxis && spread > 0.0f) {
            // A single axis has no angle to vary, so the randomness shortens the swing instead: 90
            // degrees takes off up to half.
            amplitude *= 1.0f - Random::Range(0.0f, spread / 180.0f);
        }
        _points.push_back(direction * amplitude);
    }
    _points.push_back(Vector3{});
}

Vector3 ShakePath::At(float progress) const
{
    if (progress <= 0.0f) {
        return _points.front();
    }
    if (progress >= 1.0f) {
        return _points.back();
    }
    const float scaled = progress * static_cast<float>(_points.size() - 1);
    // The cap keeps index + 1 within the list if rounding lifts the product to the last point.
    const auto index = std::min(static_cast<std::size_t>(scaled), _points.size() - 2);
    return Vector3::Lerp(_points[index], _points[index + 1], scaled - static_cast<float>(index));
}

}
