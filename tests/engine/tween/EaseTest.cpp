/*
 * Checks easing functions at sample points, including input outside 0 to 1, custom curves and the
 * fallback for an empty curve.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using Engine::Ease;

struct EaseCase {
    const char* name;
    Ease ease;
    float at;
    float expected;
};

// The quadratic values follow from t * t. OutQuad mirrors it, so 0.25 gives 1 - 0.75 * 0.75 =
// 0.4375. InOutQuad joins two halves: 2 * 0.25 * 0.25 = 0.125 at 0.25, and 1 - 0.125 = 0.875 at
// 0.75. Input beyond the ends is held to 0 or 1.
TEST(EaseTest, ValuesAtKeyPoints)
{
    const EaseCase cases[] = {
        {"Linear 0", Ease::Linear, 0.0f, 0.0f},
        {"Linear 0.25", Ease::Linear, 0.25f, 0.25f},
        {"Linear 1", Ease::Linear, 1.0f, 1.0f},
        {"InQuad 0.25", Ease::InQuad, 0.25f, 0.0625f},
        {"InQuad 0.5", Ease::InQuad, 0.5f, 0.25f},
        {"InQuad 0.75", Ease::InQuad, 0.75f, 0.5625f},
        {"InQuad 1", Ease::InQuad, 1.0f, 1.0f},
        {"OutQuad 0.25", Ease::OutQuad, 0.25f, 0.4375f},
        {"OutQuad 0.5", Ease::OutQuad, 0.5f, 0.75f},
        {"OutQuad 0.75", Ease::OutQuad, 0.75f, 0.9375f},
        {"OutQuad 1", Ease::OutQuad, 1.0f, 1.0f},
        {"InOutQuad 0.25", Ease::InOutQuad, 0.25f, 0.125f},
        {"InOutQuad 0.5", Ease::InOutQuad, 0.5f, 0.5f},
        {"InOutQuad 0.75", Ease::InOutQuad, 0.75f, 0.875f},
        {"InOutQuad 1", Ease::InOutQuad, 1.0f, 1.0f},
        {"below 0 clamps", Ease::OutQuad, -0.5f, 0.0f},
        {"above 1 clamps", Ease::InQuad, 1.5f, 1.0f},
        {"curve", Ease::FromCurve([](float t) { return t * t * t; }), 0.5f, 0.125f},
        {"curve sees clamped input", Ease::FromCurve([](float t) { return t; }), 2.0f, 1.0f},
        {"empty curve is linear", Ease::FromCurve({}), 0.3f, 0.3f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.ease.Evaluate(c.at), c.expected) << c.name;
    }
}

// The fallback is visible in the kind as well as in the values, so callers asking for it see
// Linear rather than a curve with nothing in it.
TEST(EaseTest, EmptyCurveReportsLinear)
{
    EXPECT_EQ(Ease::FromCurve({}).GetKind(), Ease::Kind::Linear);
    EXPECT_EQ(Ease::FromCurve([](float t) { return t; }).GetKind(), Ease::Kind::Curve);
}

}
