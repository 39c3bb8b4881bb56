/*
 * Computes a sine wave whose amplitude falls linearly to zero, with its negative half scaled by
 * the elasticity.
 */
#include "engine/tween/PunchCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

// Vibrato 10 over 0.5 seconds gives 5 swings; a zero duration still gives one.
PunchCurve::PunchCurve(float duration, int vibrato, float elasticity)
    : _swings(std::max(1.0f, static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f))),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f))
{
}

float PunchCurve::At(float progress) const
{
    if (progress <= 0.0f || progress >= 1.0f) {
        return 0.0f;
    }
    const float wave = std::sin(2.0f * std::numbers::pi_v<float> * _swings * progress);
    return (1.0f - progress) * (wave < 0.0f ? wave * _elasticity : wave);
}

}
