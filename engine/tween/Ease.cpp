/*
 * Maps a clamped time fraction to an eased one, by a built-in formula or a shared custom curve.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

namespace Engine {

Ease Ease::FromCurve(CurveFunction curve)
{
    Ease ease;
    if (curve) {
        // Kind::Curve is set only together with a function, so Evaluate can dereference it.
        ease._kind = Kind::Curve;
        ease._curve = std::make_shared<const CurveFunction>(std::move(curve));
    }
    return ease;
}

float Ease::Evaluate(float fraction) const
{
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    switch (_kind) {
    case Kind::Linear: return t;
    case Kind::InQuad: return t * t;
    case Kind::OutQuad: return t * (2.0f - t);
    case Kind::InOutQuad: {
        if (t < 0.5f) {
            return 2.0f * t * t;
        }
        // At 0.75 back is 0.5, giving 0.875.
        const float back = 2.0f - 2.0f * t;
        return 1.0f - back * back * 0.5f;
    }
    case Kind::Curve: return (*_curve)(t);
    }
    return t;
}

}
