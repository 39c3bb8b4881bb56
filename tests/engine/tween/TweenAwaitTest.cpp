/*
 * Checks that code awaiting a tween resumes in the right frame, however the tween ends: by
 * completing, by being killed or by losing its target. A task or a component's routine waits on
 * AwaitCompletion and then stores the frame count, which the tests compare after stepping the
 * runtime. A value of -1 means that it has not resumed.
 */
#include "TweenFixture.h"

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace {

using Engine::Ease;
using Engine::Tween;
using Engine::Tweens;
using TweenTests::FramesFor;

// The tween handle is taken by value, so the suspended coroutine keeps its own. The result goes
// through a pointer, which must stay valid until the task has finished.
Engine::Task<void> AwaitTween(Tween tween, std::int64_t* resumedAt)
{
    co_await tween.AwaitCompletion();
    *resumedAt = Engine::Time::FrameCount();
}

// A component that waits for a tween in a routine, as the reward bar waits for each highlighter step.
class Waiter : public Engine::Component {
public:
    Engine::Routine Run(Tween tween)
    {
        // The wait is bound to this component, since the line after it writes to a member.
        co_await tween.AwaitCompletion().BoundTo(this);
        resumedAt = Engine::Time::FrameCount();
    }
    std::int64_t resumedAt = -1;
};

struct AwaitCase {
    const char* name;
    std::function<Tween(Engine::GameObject& object)> start;
    // Frame (counted from 1) at which something ends the tween early; 0 lets it run.
    int endAtFrame;
    std::function<void(Engine::GameObject& object, Tween& tween)> end;
    std::int64_t expectedResume;
};

void PrintTo(const AwaitCase& c, std::ostream* os) { *os << c.name; }

class AwaitCompletionTest : public TweenTests::TweenFixture, public ::testing::WithParamInterface<AwaitCase> {};

TEST_P(AwaitCompletionTest, ResumesTheTaskWhenTheTweenEnds)
{
    const auto& c = GetParam();
    Tween tween = c.start(object);
    std::int64_t resumedAt = -1;
    auto task = AwaitTween(tween, &resumedAt);
    // The limit of 120 frames ends the test even if the task never resumes. Counting from 1 means
    // an endAtFrame of 0 never matches, so the empty end function of those cases is not called.
    for (int frame = 1; frame <= 120 && resumedAt < 0; ++frame) {
        if (frame == c.endAtFrame) {
            // Runs before the step of the same frame. A kill at frame 10 is expected to resume the
            // task at 10, within that step, while destroying the target takes one frame more.
            c.end(object, tween);
        }
        runtime.Step();
    }
    EXPECT_EQ(resumedAt, c.expectedResume);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(tween.IsActive());
}

// Lasts 30 frames; with the 0.25 s interval behind it, the sequence case ends at 45.
Tween HalfSecondMove(Engine::GameObject& o) { return Tweens::LocalMove(o.GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f); }

INSTANTIATE_TEST_SUITE_P(
    Endings, AwaitCompletionTest,
    ::testing::Values(AwaitCase{"Completes", HalfSecondMove, 0, {}, 30},
                      AwaitCase{"SequenceCompletes",
                                [](Engine::GameObject& o) {
                                    return Tweens::CreateSequence().Append(HalfSecondMove(o)).AppendInterval(0.25f);
                                },
                                0, {}, 45},
                      AwaitCase{"Killed", HalfSecondMove, 10, [](Engine::GameObject&, Tween& t) { t.Kill(); }, 10},
                      AwaitCase{"KilledWithComplete", HalfSecondMove, 10, [](Engine::GameObject&, Tween& t) { t.Kill(true); }, 10},
                      AwaitCase{"KilledByTarget", HalfSecondMove, 10, [](Engine::GameObject& o, Tween&) { Tweens::Kill(o); }, 10},
                      AwaitCase{"TargetDestroyed", HalfSecondMove, 10, [](Engine::GameObject& o, Tween&) { Engine::Destroy(&o); },
                                11}),
    [](const auto& info) { return std::string(info.param.name); });

class TweenAwaitTest : public TweenTests::TweenFixture {};

TEST_F(TweenAwaitTest, AnEndedTweenDoesNotSuspendTheTask)
{
    Tween tween = HalfSecondMove(object);
    tween.Kill();
    std::int64_t resumedAt = -1;
    auto task = AwaitTween(tween, &resumedAt);
    // No frame has been stepped, so the task ran straight through as soon as it was called, and
    // the frame count is still 0.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(resumedAt, 0);
}

TEST_F(TweenAwaitTest, RoutineResumesOnCompletionInTheSameFrame)
{
    auto& waiter = object.AddComponent<Waiter>();
    Tween tween = Tweens::Scale(transform, 2.0f, 0.25f).SetEase(Ease::Linear);
    waiter.StartRoutine(waiter.Run(tween));
    // Stops one frame short, at 14 of 15, to show that the routine resumes neither early nor a
    // frame late.
    Frames(FramesFor(0.25) - 1);
    EXPECT_EQ(waiter.resumedAt, -1);
    Frames(1);
    EXPECT_EQ(waiter.resumedAt, FramesFor(0.25));
}

}

