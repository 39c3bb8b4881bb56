#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

// The path of a shake for unit strength: from 0 through a series of random points back to exactly 0,
// followed linearly. The points are drawn from the engine's random source when the path is built.
class ShakePath {
public:
    // vibrato: points per second (at least one); randomness: degrees (0..180) by which each point may
    // turn away from the opposite of the previous one; fadeOut shrinks the points towards the end.
    // A single-axis path moves along x only, for shakes of one number such as a rotation.
    ShakePath(float duration, int vibrato, float randomness, bool fadeOut, bool singleAxis);

    [[nodiscard]] Vector3 At(float progress) const;

private:
    std::vector<Vector3> _points;
};

}
