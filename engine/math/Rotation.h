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
    // Most things are not turned: no need to call the functions for what they give at zero (the sine keeps
    // the zero's sign), and the sums below stay those of any other angle.
    const bool unturned = degrees == 0.0f;
    const float c = unturned ? 1.0f : std::cos(radians);
    const float s = unturned ? radians : std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The same for a point in space; z is kept.
[[nodiscard]] inline Vector3 RotateDegrees(Vector3 v, float degrees)
{
    const Vector2 turned = RotateDegrees(v.XY(), degrees);
    return {turned.x, turned.y, v.z};
}

}
