/*
 * Checks in which frame each kind of wait lets its waiter go on, for component routines as well as
 * for tasks. A table of cases supplies a wait, a time scale and the expected frame, and one
 * parameterized test runs each row both ways on a new Runtime. The waiters write the current frame
 * number through a pointer, and an empty value means that they have not resumed.
 */
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using ResumedAt = std::optional<std::int64_t>;

class RoutineHost : public Engine::Component {
public:
    Engine::Routine Await(Engine::Wait wait, ResumedAt* resumedAt)
    {
        co_await wait;
        *resumedAt = Engine::Time::FrameCount();
    }
};

Engine::Task<> AwaitInTask(Engine::Wait wait, ResumedAt* resumedAt)
{
    co_await wait;
    *resumedAt = Engine::Time::FrameCount();
}

// A row of the table. At half speed a frame adds 1/120 s of scaled time, so half a second takes 60
// frames, while a realtime wait takes 30 at any scale.
struct WaitCase {
    const char* name;
    // A factory instead of a stored wait, so the routine run and the task run each get a new one.
    std::function<Engine::Wait()> wait;
    float timeScale;
    // The frame in which the waiter goes on, counted from the first frame after the wait began.
    std::optional<std::int64_t> resumedAt;
};

class WaitTest : public testing::TestWithParam<WaitCase> {};

TEST_P(WaitTest, ResumesInTheExpectedFrameForRoutinesAndTasks)
{
    const WaitCase& row = GetParam();
    for (const bool asTask : {false, true}) {
        SCOPED_TRACE(asTask ? "task" : "routine");
        Engine::Runtime runtime;
        // The scale is set before the wait begins, so it applies from the first frame.
        Engine::Time::SetTimeScale(row.timeScale);
        ResumedAt resumedAt;
        if (asTask) {
            AwaitInTask(row.wait(), &resumedAt).Forget();
        } else {
            auto& host = Engine::GameObject::Create("Host").AddComponent<RoutineHost>();
            host.StartRoutine(host.Await(row.wait(), &resumedAt));
        }
        // The limit of 120 frames is twice the longest expected wait. A row without a frame passes
        // when the waiter is still suspended at that point; a row expecting frame 0 never enters
        // the loop.
        for (int frame = 0; frame < 120 && !resumedAt; ++frame) {
            runtime.Step();
        }
        EXPECT_EQ(resumedAt, row.resumedAt);
    }
}

// One frame is 1/60 s of real time.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTest,
    testing::Values(WaitCase{"NextFrame", [] { return Engine::NextFrame(); }, 1.0f, 1},
                    WaitCase{"NextFrameWhileTimeStands", [] { return Engine::NextFrame(); }, 0.0f, 1},
                    WaitCase{"EndOfFrame", [] { return Engine::EndOfFrame(); }, 0.0f, 1},
                    WaitCase{"ZeroSecondsStillWaitsAFrame", [] { return Engine::WaitForSeconds(0.0); }, 1.0f, 1},
                    WaitCase{"HalfSecond", [] { return Engine::WaitForSeconds(0.5); }, 1.0f, 30},
                    WaitCase{"HalfSecondAtHalfSpeed", [] { return Engine::WaitForSeconds(0.5); }, 0.5f, 60},
                    WaitCase{"HalfSecondWhileTimeStands", [] { return Engine::WaitForSeconds(0.5); }, 0.0f, std::nullopt},
                    WaitCase{"RealHalfSecondWhileTimeStands", [] { return Engine::WaitForSecondsRealtime(0.5); }, 0.0f, 30},
                    WaitCase{"RealHalfSecondAtDoubleSpeed", [] { return Engine::WaitForSecondsRealtime(0.5); }, 2.0f, 30},
                    WaitCase{"UntilTheTenthFrame",
                             [] { return Engine::WaitUntil([] { return Engine::Time::FrameCount() >= 10; }); }, 0.0f, 10},
                    WaitCase{"UntilSomethingAlreadyTrue", [] { return Engine::WaitUntil([] { return true; }); }, 1.0f, 0}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST(WaitUntilTest, PollsTheConditionOncePerFrame)
{
    Engine::Runtime runtime;
    int calls = 0;
    ResumedAt resumedAt;
    AwaitInTask(Engine::WaitUntil([&calls] { return ++calls >= 4; }), &resumedAt).Forget();
    // The condition is tried once as soon as it is awaited, before any frame has run.
    EXPECT_EQ(calls, 1);
    for (int frame = 0; frame < 10; ++frame) {
        runtime.Step();
    }
    // One call at the start and one in each of frames 1 to 3 make four, so the waiter resumes in
    // frame 3. The seven later frames must not call the condition again.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(resumedAt, 3);
}

}
