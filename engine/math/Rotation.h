#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace Engine {

inline constexpr float DegreesToRadians = 0.017453292f;
inline constexpr float RadiansToDegrees = 57.29578f;

// Turns a vector counter-clockwise about the z axis.
[[nodiscard]] inline Vector2 RotateDegrees(Vector2 v, float degrees)
{
    const float radians = degrees * DegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The same for a point in space; z is kept.
[[nodiscard]] inline Vector3 RotateDegrees(Vector3 v, float degrees)
{
    const Vector2 turned = RotateDegrees(v.XY(), degrees);
    return {turned.x, turned.y, v.z};
}

}
