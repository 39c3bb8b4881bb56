#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>

namespace Engine {

// The game's one random source; seeded so that tests and simulations repeat exactly.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // Uniform in [min, max], both ends included.
    [[nodiscard]] static float Range(float min, float max);
    // Uniform in [min, max); min when the range is empty.
    [[nodiscard]] static int Range(int min, int max);
    // Uniform in [0, 1].
    [[nodiscard]] static float Value();
    [[nodiscard]] static Vector2 InsideUnitCircle();

private:
    static std::uint64_t Next();
};

}
