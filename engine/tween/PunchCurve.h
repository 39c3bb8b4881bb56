#pragma once

namespace Engine {

// The offset of a punch as a fraction of the punch vector: a swing out towards the punch and back
// that dies away linearly and is exactly 0 at both ends.
class PunchCurve {
public:
    // vibrato: swings per second (at least one over the duration); elasticity 0 never swings past the
    // start, 1 swings as far behind it as in front.
    PunchCurve(float duration, int vibrato, float elasticity);

    [[nodiscard]] float At(float progress) const;

private:
    float _swings;
    float _elasticity;
};

}
