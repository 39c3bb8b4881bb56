/*
 * Tests how a Sequence lays tweens, gaps and callbacks on one timeline and plays it with easing,
 * loops and nesting, and how it answers requests it cannot meet. Tests build a sequence, step the
 * runtime to chosen frames and compare the transforms, or the labels that callbacks left in a
 * shared event list. A frame lasts a sixtieth of a second, so frame 30 is 0.5 s. The misuse cases
 * run through one parameterised test that looks for the logged error.
 */
#include "TweenFixture.h"

#include "engine/tween/Tweens.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine::Ease;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;
using TweenTests::FramesFor;

class SequenceTest : public TweenTests::TweenFixture {
protected:
    Engine::GameObject& other = Engine::GameObject::Create("Other");
    std::vector<std::string> events;

    // Makes a callback that records its label with the frame in which it fired. It holds a pointer
    // to the fixture, so it must not run after the test has ended.
    std::function<void()> Note(std::string label)
    {
        return [this, label] { events.push_back(label + "@" + std::to_string(frame)); };
    }
    // The target is an absolute frame, not a number of steps. The counter moves on after Step
    // returns, so callbacks see the frame being stepped. The inherited Frames does not advance it,
    // so a test should use one or the other.
    void StepTo(int target)
    {
        for (; frame < target; ++frame) {
            runtime.Step();
        }
    }

    int frame = 0;
};

// Values expected once that many frames have been stepped. At frame 21, or 0.35 s, the move is at
// 0.35 / 0.5 = 0.7, and the rotation, begun at 0.25 s, is at 0.1 / 0.25 * 90 = 36 degrees.
struct TimelineCheckpoint {
    int frame;
    float x;
    float scale;
    float rotation;
    float otherY;
};

// Append, Join, Insert, intervals and callbacks share one timeline:
//   [0, 0.5] move x to 1, joined by [0, 0.25] scale to 2 (which reports its own end),
//   0.1 callback, [0.25, 0.5] rotate to 90 (inserted), interval to 0.75, 0.75 callback,
//   [0.75, 1.0] move of the other object (appended after the callback).
TEST_F(SequenceTest, PlacesEveryPartOnOneTimeline)
{
    // Append adds at the end, Join starts together with the part appended last, and the Insert
    // calls take an absolute time. The inserted rotation ends at 0.5 s, inside the 0.75 s already
    // laid out, so it does not push back the move appended after it.
    Sequence sequence = Tweens::CreateSequence()
                            .Append(Tweens::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
                            .Join(Tweens::Scale(transform, 2.0f, 0.25f).SetEase(Ease::Linear).OnComplete(Note("scaled")))
                            .AppendInterval(0.25f)
                            .AppendCallback(Note("interval over"))
                            .Insert(0.25f, Tweens::LocalRotate(transform, 90.0f, 0.25f).SetEase(Ease::Linear))
                            .Append(Tweens::LocalMove(other.GetTransform(), {0.0f, 1.0f, 0.0f}, 0.25f).SetEase(Ease::Linear))
                            .InsertCallback(0.1f, Note("early"))
                            .OnComplete(Note("complete"));

    const TimelineCheckpoint checkpoints[] = {
        {12, 0.4f, 1.8f, 0.0f, 0.0f},
        {21, 0.7f, 2.0f, 36.0f, 0.0f},
        {39, 1.0f, 2.0f, 90.0f, 0.0f},
        {51, 1.0f, 2.0f, 90.0f, 0.4f},
        {60, 1.0f, 2.0f, 90.0f, 1.0f},
    };
    for (const auto& checkpoint : checkpoints) {
        StepTo(checkpoint.frame);
        EXPECT_NEAR(transform.LocalPosition().x, checkpoint.x, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(transform.LocalScale().x, checkpoint.scale, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(transform.LocalRotation(), checkpoint.rotation, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(other.GetTransform().LocalPosition().y, checkpoint.otherY, 1e-4f) << "frame " << frame;
    }
    // Callbacks report the frame being stepped, counted from 0.
    EXPECT_EQ(events, (std::vector<std::string>{"early@5", "scaled@14", "interval over@44", "complete@59"}));
    EXPECT_EQ(other.GetTransform().LocalPosition(), (Vector3{0.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(sequence.IsActive());
}

struct SequenceEaseCase {
    const char* name;
    Ease ease;
    float xAtHalf;
};

// The inner move is linear, so the curve seen is the sequence's own: halfway, in quad gives 0.5 *
// 0.5 = 0.25 and out quad 0.75.
TEST_F(SequenceTest, SequenceEaseReshapesTheWholeTimeline)
{
    const SequenceEaseCase cases[] = {
        {"linear", Ease::Linear, 0.5f},
        {"in quad", Ease::InQuad, 0.25f},
        {"out quad", Ease::OutQuad, 0.75f},
    };
    for (const auto& c : cases) {
        // The move goes to a fixed place, so without this reset the later cases would begin at
        // their goal and show no motion.
        transform.SetLocalPosition({});
        Tweens::CreateSequence().Append(Tweens::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear)).SetEase(c.ease);
        Frames(FramesFor(0.5));
        EXPECT_NEAR(transform.LocalPosition().x, c.xAtHalf, 1e-4f) << c.name;
        Frames(FramesFor(0.5));
        EXPECT_EQ(transform.LocalPosition().x, 1.0f) << c.name;
    }
}

struct PoseCheckpoint {
    double seconds;
    float x;
    float scale;
};

// The tutorial's drag: a move joined by a scale up, then a scale back from where the scale up ends,
// played forwards and then backwards. The 0.51 s turn lies between frames, so the frame that rewinds
// across it must undo the later scale before the earlier one.
TEST_F(SequenceTest, YoyoSequencePlaysItsPartsBackwardsInReverseOrder)
{
    bool completed = false;
    // The second scale has to begin at the 1.2 reached by the first, not at the scale of 1 that
    // holds when it is created.
    Tweens::CreateSequence()
        .Append(Tweens::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(transform, 1.2f, 0.51f).SetEase(Ease::Linear))
        .Insert(0.51f, Tweens::Scale(transform, 1.0f, 0.49f).SetEase(Ease::Linear))
        .SetLoops(2, Tween::LoopType::Yoyo)
        .OnComplete([&completed] { completed = true; });

    // At 0.25 s the scale is 1 + 0.2 * 0.25 / 0.51 = 1.098, and at 0.75 s it is 1.2 - 0.2 * 0.24 /
    // 0.49 = 1.102. The second pass mirrors the first, so 1.25 s matches 0.75 s and 1.75 s matches
    // 0.25 s.
    const PoseCheckpoint checkpoints[] = {
        {0.25, 0.25f, 1.0980392f}, {0.75, 0.75f, 1.1020408f}, {1.25, 0.75f, 1.1020408f},
        {1.5, 0.5f, 1.1960784f},   {1.75, 0.25f, 1.0980392f},
    };
    for (const auto& checkpoint : checkpoints) {
        StepTo(FramesFor(checkpoint.seconds));
        EXPECT_NEAR(transform.LocalPosition().x, checkpoint.x, 1e-4f) << checkpoint.seconds << " s";
        EXPECT_NEAR(transform.LocalScale().x, checkpoint.scale, 1e-4f) << checkpoint.seconds << " s";
    }
    EXPECT_FALSE(completed);
    StepTo(FramesFor(2.0));
    EXPECT_TRUE(completed);
    EXPECT_EQ(transform.LocalPosition(), Vector3{});
    EXPECT_EQ(transform.LocalScale(), Vector3::One());
}

TEST_F(SequenceTest, RestartingSequenceRewindsAndFiresItsCallbacksEachPass)
{
    Tweens::CreateSequence()
        .AppendCallback(Note("begin"))
        .Append(Tweens::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("end"))
        .SetLoops(3);

    StepTo(FramesFor(0.75));
    // 0.75 s is halfway through the second pass, so x is 0.5 only if the move went back to 0
    // first.
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-4f);
    StepTo(FramesFor(1.5));
    EXPECT_EQ(transform.LocalPosition().x, 1.0f);
    // A pass ends and the next begins in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"begin@0", "end@29", "begin@29", "end@59", "begin@59", "end@89"}));
}

TEST_F(SequenceTest, NestedSequenceAndDelayTakeTheirPlaceInTheParent)
{
    Sequence inner = Tweens::CreateSequence().Append(Tweens::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear));
    // The inner sequence fills 0.25 to 0.75 s. The delay then counts as part of the last tween,
    // which holds still until 1.0 s and moves until 1.25 s; at 1.15 s it is at 0.15 / 0.25 * 2 =
    // 1.2.
    Tweens::CreateSequence().AppendInterval(0.25f).Append(inner).Append(
        Tweens::LocalMove(other.GetTransform(), {0.0f, 2.0f, 0.0f}, 0.25f).SetEase(Ease::Linear).SetDelay(0.25f));

    StepTo(FramesFor(0.5));
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-4f);
    StepTo(FramesFor(0.95));
    EXPECT_EQ(transform.LocalPosition().x, 1.0f);
    EXPECT_EQ(other.GetTransform().LocalPosition().y, 0.0f);
    StepTo(FramesFor(1.15));
    EXPECT_NEAR(other.GetTransform().LocalPosition().y, 1.2f, 1e-4f);
    StepTo(FramesFor(1.25));
    EXPECT_EQ(other.GetTransform().LocalPosition().y, 2.0f);
    EXPECT_FALSE(inner.IsActive());
}

// The act receives an empty sequence and a tween not yet started; the error is a piece of text
// that must appear in the log.
struct MisuseCase {
    const char* name;
    std::function<void(SequenceTest&, Sequence&, Tween&)> act;
    const char* error;
};

// Found by GoogleTest through the argument's namespace, so a failure shows the case's name instead
// of raw bytes.
void PrintTo(const MisuseCase& c, std::ostream* os) { *os << c.name; }

// Opens up protected parts of the fixture, because the lambdas in the case table are not members
// and could not reach them.
class SequenceMisuseTest : public SequenceTest, public ::testing::WithParamInterface<MisuseCase> {
public:
    using TweenTests::TweenFixture::Frames;
    Engine::Transform& Transform() { return transform; }
    void Step() { runtime.Step(); }
};

// MisuseCase is declared before the derived fixture and so takes the base type. The cast holds
// because only SequenceMisuseTest passes itself to an act.
SequenceMisuseTest& Self(SequenceTest& test) { return static_cast<SequenceMisuseTest&>(test); }

// A request a sequence cannot meet is reported and changes nothing; the tween keeps running on its own.
TEST_P(SequenceMisuseTest, IsReportedAndLeavesTheTweenOnItsOwn)
{
    const auto& c = GetParam();
    TestSupport::LogCapture log;
    Sequence sequence = Tweens::CreateSequence();
    Tween tween = Tweens::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 0.5f);
    c.act(*this, sequence, tween);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SequenceMisuseTest,
    ::testing::Values(
        MisuseCase{"TweenAlreadyRunning",
                   [](SequenceTest& t, Sequence&, Tween& tween) {
                       // One step starts the tween, which makes it too late to add. It must still
                       // reach its goal by itself.
                       Self(t).Step();
                       Tweens::CreateSequence().Append(tween);
                       Self(t).Frames(FramesFor(0.5));
                       EXPECT_EQ(Self(t).Transform().LocalPosition().x, 1.0f);
                   },
                   "only before it starts"},
        MisuseCase{"TweenAddedTwice",
                   [](SequenceTest&, Sequence& s, Tween& tween) { s.Append(tween).Append(tween); },
                   "only before it starts and only once"},
        MisuseCase{"SequenceAlreadyStarted",
                   [](SequenceTest& t, Sequence& s, Tween& tween) {
                       // The interval gives the sequence something to play, so the step really
                       // starts it.
                       s.AppendInterval(1.0f);
                       Self(t).Step();
                       s.Append(tween);
                       Self(t).Frames(FramesFor(0.5));
                       EXPECT_EQ(Self(t).Transform().LocalPosition().x, 1.0f);
                   },
                   "sequence that has not started"},
        MisuseCase{"TweenThatEnded",
                   [](SequenceTest&, Sequence& s, Tween& tween) {
                       tween.Kill();
                       s.Append(tween);
                   },
                   "has ended cannot join"},
        MisuseCase{"EndlessTween",
                   [](SequenceTest& t, Sequence& s, Tween& tween) {
                       // A part without an end would leave the sequence no length. The refused
                       // tween finishes its first pass at 0.5 s on its own, and the sequence,
                       // still empty, is not active.
                       s.Append(tween.SetLoops(-1).SetEase(Ease::Linear));
                       Self(t).Frames(FramesFor(0.5));
                       EXPECT_EQ(Self(t).Transform().LocalPosition().x, 1.0f);
                       EXPECT_FALSE(s.IsActive());
                   },
                   "loops without end"},
        MisuseCase{"SequenceIntoItself", [](SequenceTest&, Sequence& s, Tween&) { s.Append(s); }, "cannot hold itself"}),
    [](const auto& info) { return std::string(info.param.name); });

}
