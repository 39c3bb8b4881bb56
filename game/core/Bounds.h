#pragma once

#include "engine/math/Vector3.h"

namespace Core {

// An axis-aligned box given by its centre and its half sizes.
struct Bounds {
    Engine::Vector3 center;
    Engine::Vector3 extents;

    [[nodiscard]] constexpr Engine::Vector3 Min() const { return center - extents; }
    [[nodiscard]] constexpr Engine::Vector3 Max() const { return center + extents; }
};

}
