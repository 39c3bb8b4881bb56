/*
 * Checks that shakes and punches swing around the value they started from and land back on it
 * exactly. The parameterised test samples the offset after each frame, compares early swings with
 * late ones and takes the final step apart from the rest. The plain tests cover shaking without a
 * fade, repeatable random motion and starting a new tween from a completion callback; they build
 * their own runtimes, because they need no shared start pose.
 */
#include "TweenFixture.h"

#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;
using TweenTests::FramesFor;

struct OscillationCase {
    const char* name;
    std::function<Tween(Engine::Transform&)> start;
    // Reads the animated property as a vector, whatever its kind, so one test body can measure
    // scale, position and rotation alike.
    std::function<Vector3(const Engine::Transform&)> read;
    Vector3 startValue;
    // Largest distance from the start allowed on each axis.
    Vector3 reach;
    // Must equal the duration passed in start, since the test counts its frames from this number.
    float duration;
};

void PrintTo(const OscillationCase& c, std::ostream* os) { *os << c.name; }

class OscillationTest : public TweenTests::TweenFixture, public ::testing::WithParamInterface<OscillationCase> {
protected:
    // The position and the angle are set away from zero, so ending on the start can be told from
    // ending on zero. The cases repeat these numbers as their startValue, so change both together.
    void SetUp() override
    {
        transform.SetLocalPosition({3.0f, -2.0f, 0.5f});
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        transform.SetLocalRotation(15.0f);
    }
};

// Shakes and punches stay within their strength, die away when fading, and end exactly on the start.
TEST_P(OscillationTest, StaysWithinReachAndReturnsToTheStart)
{
    const auto& c = GetParam();
    bool completed = false;
    c.start(transform).OnComplete([&completed] { completed = true; });
    const int frames = FramesFor(c.duration);
    std::vector<float> deviation;
    // Stops one frame short of the end: 29 of 30 steps for 0.5 s. The last step is then checked
    // alone for the exact landing.
    for (int frame = 0; frame < frames - 1; ++frame) {
        runtime.Step();
        const Vector3 offset = c.read(transform) - c.startValue;
        // The small margin allows for float rounding. An axis with reach 0 must stay where it is.
        EXPECT_LE(std::abs(offset.x), c.reach.x + 1e-5f) << "frame " << frame;
        EXPECT_LE(std::abs(offset.y), c.reach.y + 1e-5f) << "frame " << frame;
        EXPECT_LE(std::abs(offset.z), c.reach.z + 1e-5f) << "frame " << frame;
        deviation.push_back(offset.Magnitude());
    }
    // Compares the first two fifths of the samples with the last fifth. With 29 samples these are
    // 0 to 10 and 23 to 28, and the late peak must be under half the early one.
    const auto early = *std::max_element(deviation.begin(), deviation.begin() + static_cast<long>(deviation.size() * 2 / 5));
    const auto late = *std::max_element(deviation.begin() + static_cast<long>(deviation.size() * 4 / 5), deviation.end());
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(late, early * 0.5f);
    EXPECT_FALSE(completed);

    runtime.Step();
    EXPECT_EQ(c.read(transform), c.startValue);
    EXPECT_TRUE(completed);
}

Vector3 Scale(const Engine::Transform& t) { return t.LocalScale(); }
Vector3 Position(const Engine::Transform& t) { return t.LocalPosition(); }
// Rotation is a single angle, so it goes into x and the other axes stay 0.
Vector3 Rotation(const Engine::Transform& t) { return {t.LocalRotation(), 0.0f, 0.0f}; }

// The reach is a size without sign: the rotation punch of -30 degrees may swing up to 30 either
// way around the starting 15.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OscillationTest,
    ::testing::Values(
        OscillationCase{"PurchaseShake",
                        [](Engine::Transform& t) { return Tweens::ShakeScale(t, 0.5f, {0.1f, 0.1f, 0.1f}, 10, 0.0f, true); }, Scale,
                        Vector3::One(), {0.1f, 0.1f, 0.1f}, 0.5f},
        OscillationCase{"RandomShakeScale",
                        [](Engine::Transform& t) { return Tweens::ShakeScale(t, 0.5f, {0.1f, 0.2f, 0.0f}, 20, 90.0f, true); }, Scale,
                        Vector3::One(), {0.1f, 0.2f, 0.0f}, 0.5f},
        OscillationCase{"ShakePosition",
                        [](Engine::Transform& t) { return Tweens::ShakePosition(t, 1.0f, {0.5f, 0.5f, 0.0f}, 10, 45.0f, true); },
                        Position, Vector3{3.0f, -2.0f, 0.5f}, {0.5f, 0.5f, 0.0f}, 1.0f},
        OscillationCase{"ShakeRotation", [](Engine::Transform& t) { return Tweens::ShakeRotation(t, 0.5f, 20.0f, 10, 30.0f, true); },
                        Rotation, Vector3{15.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, 0.5f},
        OscillationCase{"ClaimButtonPunch",
                        [](Engine::Transform& t) { return Tweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1.0f); }, Scale,
                        Vector3::One(), {0.1f, 0.1f, 0.1f}, 0.3f},
        OscillationCase{"PunchPosition",
                        [](Engine::Transform& t) { return Tweens::PunchPosition(t, {0.0f, 1.0f, 0.0f}, 0.5f, 6, 0.5f); }, Position,
                        Vector3{3.0f, -2.0f, 0.5f}, {0.0f, 1.0f, 0.0f}, 0.5f},
        OscillationCase{"PunchRotation", [](Engine::Transform& t) { return Tweens::PunchRotation(t, -30.0f, 0.5f, 10, 1.0f); },
                        Rotation, Vector3{15.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f}, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShakeTest, WithoutFadeTheShakeKeepsItsStrengthToTheEnd)
{
    Engine::Runtime runtime;
    auto& target = Engine::GameObject::Create("Shaken");
    Tweens::ShakeScale(target.GetTransform(), 0.5f, {0.1f, 0.1f, 0.1f}, 10, 0.0f, false);
    float late = 0.0f;
    for (int frame = 0; frame < FramesFor(0.5) - 1; ++frame) {
        runtime.Step();
        // Of the 29 frames stepped here, those from 18 on count as late, when a fading shake would
        // already be weak.
        if (frame >= FramesFor(0.3)) {
            late = std::max(late, (target.GetTransform().LocalScale() - Vector3::One()).Magnitude());
        }
    }
    // The magnitude combines three axes, so a swing of 0.1 on each would give about 0.173. The
    // bound of 0.09 leaves room for frames that miss the peak.
    EXPECT_GT(late, 0.1f * 0.9f);
    runtime.Step();
    EXPECT_EQ(target.GetTransform().LocalScale(), Vector3::One());
}

TEST(ShakeTest, SameSeedShakesTheSameWay)
{
    std::vector<Vector3> runs[2];
    for (auto& samples : runs) {
        // A new runtime for each run starts the random source from the same seed. With one shared
        // runtime the second run would continue the random numbers of the first and differ.
        Engine::Runtime runtime;
        auto& target = Engine::GameObject::Create("Shaken");
        Tweens::ShakePosition(target.GetTransform(), 0.5f, {1.0f, 1.0f, 1.0f}, 10, 90.0f, true);
        for (int frame = 0; frame < FramesFor(0.5); ++frame) {
            runtime.Step();
            samples.push_back(target.GetTransform().LocalPosition());
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// The coin counter settles back to 1 over 0.1 s once its shake is over.
TEST(ShakeTest, CompletionCanStartTheNextTweenOnTheSameObject)
{
    Engine::Runtime runtime;
    auto& counter = Engine::GameObject::Create("Counter");
    Engine::Transform* transform = &counter.GetTransform();
    transform->SetLocalScale({1.3f, 1.3f, 1.3f});
    // Starts the next tween while the shake is still finishing, so the system has to accept new
    // tweens in the middle of its own update.
    Tweens::ShakeScale(*transform, 0.5f, {0.1f, 0.1f, 0.1f}, 10, 0.0f, true).OnComplete([transform] {
        Tweens::Scale(*transform, 1.0f, 0.1f);
    });
    runtime.StepSeconds(0.5);
    // The shake has put the scale back to 1.3, and the tween started in that same frame must not
    // have moved it yet.
    EXPECT_EQ(transform->LocalScale(), (Vector3{1.3f, 1.3f, 1.3f}));
    // Exactly 0.1 s later the new tween must be done, so its time runs from the frame of the
    // completion with no frame lost.
    runtime.StepSeconds(0.1);
    EXPECT_EQ(transform->LocalScale(), Vector3::One());
}

}
