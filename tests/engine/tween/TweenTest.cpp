/*
 * Checks the timing and the end values of single tweens: durations, delays, loops, time scale,
 * overlapping tweens, ended handles, capacity and refused targets. Most tests start a tween, step
 * an exact number of fixed frames and compare the animated value just before and at the moment it
 * should end. The property test runs one body over many tween kinds by reading each value as four
 * floats. Tests that depend on log messages capture the log before they make the call that should
 * write to it.
 */
#include "TweenFixture.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "tests/support/LogCapture.h"

#include <array>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Ease;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;
using TweenTests::FramesFor;
using Values = std::array<float, 4>;

// The overloads bring vectors, colours and numbers into one comparable form. Unused places are 0,
// so the expected values in the cases must have 0 there as well.
Values Of(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
Values Of(Engine::Color c) { return {c.r, c.g, c.b, c.a}; }
Values Of(float f) { return {f, 0.0f, 0.0f, 0.0f}; }

class TweenTest : public TweenTests::TweenFixture {
protected:
    // Animated by the number case. It starts at 5, away from the end value -3, so the check before
    // the last frame can tell them apart.
    float number = 5.0f;
};

struct PropertyCase {
    const char* name;
    // Must match the duration given to the tween in start, because the frame count comes from
    // here.
    float duration;
    // Takes the base fixture because PropertyEndTest is declared further down and itself needs
    // this struct. Self casts back to the derived type.
    std::function<Tween(TweenTest&)> start;
    std::function<Values(TweenTest&)> read;
    Values end;
};

void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

// The fixture's members are protected, and the case lambdas are not part of the class, so these
// public accessors open them up.
class PropertyEndTest : public TweenTest, public ::testing::WithParamInterface<PropertyCase> {
public:
    Engine::Transform& Transform() { return transform; }
    Engine::GameObject& Object() { return object; }
    float& Number() { return number; }
};

// Every kind of tween lands exactly on its end value in the frame its duration is reached, and not before.
TEST_P(PropertyEndTest, ReachesTheEndExactlyAtItsDuration)
{
    const auto& c = GetParam();
    int completions = 0;
    Tween tween = c.start(*this).OnComplete([&completions] { ++completions; });
    const int frames = FramesFor(c.duration);

    // For 0.3 s this is 17 of 18 frames. The value must still differ from the end in at least one
    // of its four floats, and the next single frame must close the gap.
    Frames(frames - 1);
    EXPECT_NE(c.read(*this), c.end);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.IsActive());

    Frames(1);
    EXPECT_EQ(c.read(*this), c.end);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());

    // Stepping on shows that an ended tween neither moves the value again nor completes twice.
    Frames(5);
    EXPECT_EQ(c.read(*this), c.end);
    EXPECT_EQ(completions, 1);
}

// The downcast holds because the property test passes itself to start and read. Calling it with
// another TweenTest would be undefined behaviour.
PropertyEndTest& Self(TweenTest& test) { return static_cast<PropertyEndTest&>(test); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, PropertyEndTest,
    ::testing::Values(
        PropertyCase{"Move", 0.3f,
                     [](TweenTest& t) {
                         // The parent sits at x = 10, which sets world and local space apart:
                         // reaching world x 12 needs local x 2. A tween that wrote 12 as the local
                         // position would end at 22.
                         auto& parent = Engine::GameObject::Create("Parent");
                         parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
                         Self(t).Transform().SetParent(&parent.GetTransform(), false);
                         return Tweens::Move(Self(t).Transform(), {12.0f, 3.0f, 0.0f}, 0.3f);
                     },
                     [](TweenTest& t) { return Of(Self(t).Transform().Position()); }, Values{12.0f, 3.0f, 0.0f, 0.0f}},
        PropertyCase{"LocalMove", 0.3f, [](TweenTest& t) { return Tweens::LocalMove(Self(t).Transform(), {0.0f, 10.0f, 0.0f}, 0.3f); },
                     [](TweenTest& t) { return Of(Self(t).Transform().LocalPosition()); }, Values{0.0f, 10.0f, 0.0f, 0.0f}},
        PropertyCase{"Scale uniform", 0.3f, [](TweenTest& t) { return Tweens::Scale(Self(t).Transform(), 1.4f, 0.3f); },
                     [](TweenTest& t) { return Of(Self(t).Transform().LocalScale()); }, Values{1.4f, 1.4f, 1.4f, 0.0f}},
        PropertyCase{"Scale per axis", 0.5f,
                     [](TweenTest& t) { return Tweens::Scale(Self(t).Transform(), Vector3{2.0f, 0.5f, 1.0f}, 0.5f).SetEase(Ease::InOutQuad); },
                     [](TweenTest& t) { return Of(Self(t).Transform().LocalScale()); }, Values{2.0f, 0.5f, 1.0f, 0.0f}},
        PropertyCase{"Rotate a full turn", 1.0f,
                     [](TweenTest& t) { return Tweens::Rotate(Self(t).Transform(), 360.0f, 1.0f).SetEase(Ease::Linear); },
                     [](TweenTest& t) { return Of(Self(t).Transform().Rotation()); }, Values{360.0f, 0.0f, 0.0f, 0.0f}},
        PropertyCase{"LocalRotate", 0.5f, [](TweenTest& t) { return Tweens::LocalRotate(Self(t).Transform(), -90.0f, 0.5f); },
                     [](TweenTest& t) { return Of(Self(t).Transform().LocalRotation()); }, Values{-90.0f, 0.0f, 0.0f, 0.0f}},
        PropertyCase{"Fade", 0.5f,
                     [](TweenTest& t) {
                         // Fading must change alpha alone, so the expected colour keeps its three
                         // ones and has 0 in the last place.
                         auto& image = Self(t).Object().AddComponent<Engine::Image>();
                         return Tweens::Fade(image, 0.0f, 0.5f).SetEase(Ease::Linear);
                     },
                     [](TweenTest& t) { return Of(Self(t).Object().GetComponent<Engine::Image>()->GetColor()); },
                     Values{1.0f, 1.0f, 1.0f, 0.0f}},
        PropertyCase{"ColorTo", 1.0f,
                     [](TweenTest& t) {
                         auto& image = Self(t).Object().AddComponent<Engine::Image>();
                         return Tweens::ColorTo(image, Engine::Color::Red(), 1.0f);
                     },
                     [](TweenTest& t) { return Of(Self(t).Object().GetComponent<Engine::Image>()->GetColor()); },
                     Values{1.0f, 0.0f, 0.0f, 1.0f}},
        PropertyCase{"To a number", 0.3f,
                     [](TweenTest& t) {
                         // The functions copy this pointer. It refers to a fixture member, which
                         // outlives the frames stepped by the test.
                         float* value = &Self(t).Number();
                         return Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, -3.0f, 0.3f);
                     },
                     [](TweenTest& t) { return Of(Self(t).Number()); }, Values{-3.0f, 0.0f, 0.0f, 0.0f}}),
    [](const auto& info) {
        // GoogleTest accepts just letters, digits and underscores in parameter names, so the
        // spaces of the readable names are removed.
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

TEST_F(TweenTest, DelayHoldsTheStartAndReadsTheStartValueWhenItEnds)
{
    Tween tween = Tweens::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(FramesFor(0.25));
    // Moves the object during the delay. The tween must start from this position and not from the
    // one at the time it was created.
    transform.SetLocalPosition({-1.0f, 0.0f, 0.0f});
    // 15 + 14 = 29 frames, one short of the 30 that make up the delay, so the position must be
    // untouched.
    Frames(FramesFor(0.25) - 1);
    EXPECT_EQ(transform.LocalPosition(), (Vector3{-1.0f, 0.0f, 0.0f}));

    // This reaches frame 45, half-way through the move. From -1 to 1 the middle is 0; with the
    // start value read at creation it would be 0.5.
    Frames(FramesFor(0.25) + 1);
    EXPECT_NEAR(transform.LocalPosition().x, 0.0f, 1e-4f);
    Frames(FramesFor(0.25));
    EXPECT_EQ(transform.LocalPosition(), (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(tween.IsActive());
}

struct Checkpoint {
    // Counted from the start of the tween, not from the previous checkpoint, so the checkpoints of
    // a case must be in rising order.
    int frame;
    float scale;
};

struct LoopCase {
    const char* name;
    int loops;
    Tween::LoopType type;
    std::vector<Checkpoint> checkpoints;
    // A negative number marks a loop that has no end. Such a case stops after its checkpoints, and
    // its finalScale is not looked at.
    int completesAtFrame;
    float finalScale;
};

// Scale x from 1 to 2 over 0.5 s (30 frames), linear.
TEST(TweenLoopTest, LoopsRestartOrPlayBackAndForth)
{
    // Frame 40 is 10 frames into the second pass: a yoyo there is on its way back at 2 - 10/30 =
    // 1.6667. For the endless case, frame 610 is 10 frames into the 21st pass, which runs forward
    // and gives 1.3333, and frame 640 is as far into the 22nd, which runs back.
    const LoopCase cases[] = {
        {"restart twice", 2, Tween::LoopType::Restart, {{15, 1.5f}, {45, 1.5f}, {50, 1.6667f}}, 60, 2.0f},
        {"yoyo twice", 2, Tween::LoopType::Yoyo, {{15, 1.5f}, {40, 1.6667f}, {50, 1.3333f}}, 60, 1.0f},
        {"yoyo three times", 3, Tween::LoopType::Yoyo, {{40, 1.6667f}, {75, 1.5f}}, 90, 2.0f},
        {"yoyo without end", -1, Tween::LoopType::Yoyo, {{45, 1.5f}, {610, 1.3333f}, {640, 1.6667f}}, -1, 0.0f},
    };
    for (const auto& c : cases) {
        Engine::Runtime runtime;
        auto& target = Engine::GameObject::Create("Looped");
        bool completed = false;
        Tween tween = Tweens::Scale(target.GetTransform(), Vector3{2.0f, 1.0f, 1.0f}, 0.5f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&completed] { completed = true; });
        // Kept outside both loops below, so stepping goes on from the last checkpoint and does not
        // start again.
        int frame = 0;
        for (const auto& checkpoint : c.checkpoints) {
            for (; frame < checkpoint.frame; ++frame) {
                runtime.Step();
            }
            EXPECT_NEAR(target.GetTransform().LocalScale().x, checkpoint.scale, 1e-3f) << c.name << " at frame " << frame;
        }
        if (c.completesAtFrame < 0) {
            EXPECT_TRUE(tween.IsActive()) << c.name;
            EXPECT_FALSE(completed) << c.name;
            continue;
        }
        // Steps to the frame before the end, so the single step that follows must be the one that
        // completes.
        for (; frame < c.completesAtFrame - 1; ++frame) {
            runtime.Step();
        }
        EXPECT_FALSE(completed) << c.name;
        runtime.Step();
        EXPECT_TRUE(completed) << c.name;
        // An even number of yoyo passes ends back at 1, an odd number at 2, and a restart loop
        // always at 2.
        EXPECT_EQ(target.GetTransform().LocalScale().x, c.finalScale) << c.name;
    }
}

struct FrameStepCase {
    float step;
    float duration;
    int frames;
};

// Summed float frame steps can fall a hair short of a duration; the tween must still end on time.
TEST(TweenFrameStepTest, EndsOnTheFrameThatReachesItsDuration)
{
    // The frame counts are duration divided by step, for example 0.55 / 0.05 = 11. The last step
    // must end the tween even if the float sum lies slightly below the duration.
    const FrameStepCase cases[] = {{0.1f, 0.3f, 3}, {0.05f, 0.55f, 11}, {0.1f, 1.2f, 12}, {1.0f / 60.0f, 0.5f, 30}};
    for (const auto& c : cases) {
        Engine::Runtime runtime(Engine::RuntimeOptions{c.step, 1});
        auto& target = Engine::GameObject::Create("Stepped");
        Tween tween = Tweens::LocalMove(target.GetTransform(), {1.0f, 0.0f, 0.0f}, c.duration);
        for (int frame = 0; frame < c.frames; ++frame) {
            runtime.Step();
        }
        EXPECT_FALSE(tween.IsActive()) << c.step << " s steps, " << c.duration << " s";
        EXPECT_EQ(target.GetTransform().LocalPosition().x, 1.0f) << c.step << " s steps, " << c.duration << " s";
    }
}

struct ClockCase {
    const char* name;
    bool sequence;
    bool unscaled;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class TimeScaleTest : public TweenTests::TweenFixture, public ::testing::WithParamInterface<ClockCase> {};

// The game freezes with a time scale of 0; real-time tweens keep running, scaled ones stand still.
TEST_P(TimeScaleTest, OnlyUnscaledTweensRunWhileTimeStands)
{
    const auto& c = GetParam();
    Engine::Time::SetTimeScale(0.0f);
    Tween tween = Tweens::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
    // Inside a sequence the clock is chosen on the sequence, and the tween appended to it has to
    // follow.
    if (c.sequence) {
        Tweens::CreateSequence().Append(tween).SetUnscaledTime(c.unscaled);
    } else {
        tween.SetUnscaledTime(c.unscaled);
    }

    Frames(FramesFor(0.25));
    // After 15 of 30 frames a real-time tween is half-way at 0.5, while a scaled one has not left
    // 0.
    EXPECT_NEAR(transform.LocalPosition().x, c.unscaled ? 0.5f : 0.0f, 1e-4f);
    Frames(FramesFor(0.25));
    EXPECT_EQ(transform.LocalPosition().x, c.unscaled ? 1.0f : 0.0f);

    Engine::Time::SetTimeScale(1.0f);
    // The scaled tweens gained no time while frozen, so they need their full 0.5 s now. The
    // real-time ones have already ended and must stay at 1.
    Frames(FramesFor(0.5));
    EXPECT_EQ(transform.LocalPosition().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimeScaleTest,
                         ::testing::Values(ClockCase{"ScaledTween", false, false}, ClockCase{"UnscaledTween", false, true},
                                           ClockCase{"ScaledSequence", true, false}, ClockCase{"UnscaledSequence", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A later tween on the same object takes over without stopping the earlier one.
TEST_F(TweenTest, LaterTweenOnTheSamePropertyWins)
{
    Tween selected = Tweens::Scale(transform, 1.4f, 0.3f).SetEase(Ease::OutQuad);
    Frames(5);
    Tween normal = Tweens::Scale(transform, 1.0f, 0.3f).SetEase(Ease::OutQuad);
    // Brings the clock to frame 18, where the first tween ends and the second, started at frame 5,
    // has 5 frames to go.
    Frames(FramesFor(0.3) - 5);
    EXPECT_FALSE(selected.IsActive());
    EXPECT_TRUE(normal.IsActive());
    // The first tween writes its end value 1.4 in this very frame. A smaller scale shows that the
    // later tween writes after it.
    EXPECT_LT(transform.LocalScale().x, 1.4f);

    Frames(5);
    EXPECT_EQ(transform.LocalScale(), Vector3::One());
}

TEST_F(TweenTest, HandlesAreHarmlessAfterTheTweenEnded)
{
    Tween tween = Tweens::Scale(transform, 2.0f, 0.1f);
    Frames(FramesFor(0.1) + 1);
    // An assertion that stops the test, because the calls below mean something else on a tween
    // that is still running.
    ASSERT_FALSE(tween.IsActive());

    bool called = false;
    // The setters must still return a usable handle so that the chain holds together, yet nothing
    // may restart, and Kill with completion must not run the new callback.
    tween.SetEase(Ease::InQuad).SetDelay(1.0f).SetLoops(3).OnComplete([&called] { called = true; }).Kill(true);
    tween.Complete();
    Frames(FramesFor(1.0));
    EXPECT_FALSE(called);
    EXPECT_EQ(transform.LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));

    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill();
    // Ready at once means that a coroutine awaiting an empty handle carries on without suspending;
    // it would otherwise wait for an end that cannot come.
    EXPECT_TRUE(empty.AwaitCompletion().await_ready());
}

TEST_F(TweenTest, ExceedingTheCapacityGrowsItWithAWarning)
{
    TestSupport::LogCapture log;
    // The three number tweens and two sequences below go past these small limits on purpose. All
    // of them must still run to their end, so growing may not lose any that are already active.
    Tweens::SetCapacity(2, 1);
    // Each float has its own allocation, because the tweens hold raw pointers to them. Floats
    // stored directly in the vector would move when it grows.
    std::vector<std::unique_ptr<float>> values;
    std::vector<Tween> tweens;
    for (int i = 0; i < 3; ++i) {
        values.push_back(std::make_unique<float>(0.0f));
        float* value = values.back().get();
        tweens.push_back(Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.2f));
    }
    tweens.push_back(Tweens::CreateSequence().Append(Tweens::Scale(transform, 2.0f, 0.2f)));
    tweens.push_back(Tweens::CreateSequence().AppendInterval(0.2f));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Tween capacity exceeded"));

    Frames(FramesFor(0.2));
    for (const auto& value : values) {
        EXPECT_EQ(*value, 1.0f);
    }
    for (const auto& tween : tweens) {
        EXPECT_FALSE(tween.IsActive());
    }
    EXPECT_EQ(transform.LocalScale().x, 2.0f);
}

TEST_F(TweenTest, CapacityBelowOneIsRefused)
{
    TestSupport::LogCapture log;
    Tweens::SetCapacity(0, 10);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tween capacity must be at least 1"));
    // One tween without a capacity warning shows that the refused 0 was not taken over as the
    // limit.
    Tweens::Scale(transform, 2.0f, 0.1f);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "Tween capacity exceeded"));
}

TEST_F(TweenTest, ColourTweenOfATargetThatIsNoComponentIsRefused)
{
    // Offers a colour to animate without being a component, which is what the refusal is about.
    struct Plain : Engine::ColorTarget {
        Engine::Color color;
        [[nodiscard]] Engine::Color GetColor() const override { return color; }
        void SetColor(Engine::Color c) override { color = c; }
    } plain;
    TestSupport::LogCapture log;
    Tween tween = Tweens::Fade(plain, 0.0f, 0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "colour target that is a component"));
    Frames(FramesFor(0.2));
    // The tween was refused, so the alpha keeps the 1 it was created with even after the 0.1 s
    // have passed.
    EXPECT_EQ(plain.color.a, 1.0f);
}

}
