#pragma once

#include "engine/math/Rotation.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace Battle {

// The turn about the screen's normal that points a drawing made pointing up along the direction.
[[nodiscard]] inline float AimDegrees(Engine::Vector3 direction)
{
    return std::atan2(direction.y, direction.x) * Engine::RadiansToDegrees - 90.0f;
}

}
