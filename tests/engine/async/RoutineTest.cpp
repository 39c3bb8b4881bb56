/*
 * Checks the life of a routine from start to release: which calls stop it, what an error does to
 * it, and that it does not outlive its component or the runtime. Small components provide the
 * routines, and most count the frames in which they resume. The tests step the runtime by hand and
 * compare those counts, or ask the scheduler which ids are still running. Objects are created
 * after the Runtime, whose scheduler runs their routines.
 */
#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Runs two routines that each count the frames they see.
class Ticker : public Engine::Component {
public:
    int first = 0;
    int second = 0;
    Engine::RoutineId firstId = 0;
    Engine::RoutineId secondId = 0;

    void Begin()
    {
        firstId = StartRoutine(Tick(&first));
        secondId = StartRoutine(Tick(&second));
    }

    // Waits before it counts, so the counter equals the number of frames stepped since the start.
    // The pointer leads into the component, so the routine must not resume once the component is
    // gone.
    Engine::Routine Tick(int* counter)
    {
        while (true) {
            co_await Engine::NextFrame();
            ++*counter;
        }
    }
};

// One way of stopping, with the routines expected to survive it. The two flags are not read when
// the act destroys the component.
struct StopCase {
    const char* name;
    std::function<void(Ticker&)> act;
    bool firstGoesOn;
    bool secondGoesOn;
};

class RoutineStopTest : public testing::TestWithParam<StopCase> {};

TEST_P(RoutineStopTest, StopsExactlyTheRoutinesItShould)
{
    Engine::Runtime runtime;
    auto& object = Engine::GameObject::Create("Ticker");
    auto& ticker = object.AddComponent<Ticker>();
    Engine::Handle<Ticker> handle = ticker;
    ticker.Begin();
    runtime.Step();
    runtime.Step();
    ASSERT_EQ(ticker.first, 2);

    GetParam().act(ticker);
    // Gives a requested destruction a frame to take effect before the handle is tested.
    runtime.Step();
    // The ticker reference is dangling once the handle is empty, so this path asks only the
    // scheduler and returns.
    if (!handle) {
        EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
        return;
    }
    const int first = ticker.first;
    const int second = ticker.second;
    // Three frames of a sixtieth of a second, so a surviving routine counts exactly three more.
    // The counts are compared with those taken after the act, which leaves out the frame used to
    // let it take effect.
    runtime.StepSeconds(3.0 / 60.0);

    EXPECT_EQ(ticker.first - first, GetParam().firstGoesOn ? 3 : 0);
    EXPECT_EQ(ticker.second - second, GetParam().secondGoesOn ? 3 : 0);
    EXPECT_EQ(runtime.GetScheduler().IsRunning(ticker.firstId), GetParam().firstGoesOn);
    EXPECT_EQ(runtime.GetScheduler().IsRunning(ticker.secondId), GetParam().secondGoesOn);
}

// Deactivating the object ends its routines, while disabling only the component lets them go on.
// The unknown id must match no routine that is running.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineStopTest,
    testing::Values(StopCase{"StopById", [](Ticker& t) { t.StopRoutine(t.firstId); }, false, true},
                    StopCase{"StopUnknownId", [](Ticker& t) { t.StopRoutine(12345); }, true, true},
                    StopCase{"StopAll", [](Ticker& t) { t.StopAllRoutines(); }, false, false},
                    StopCase{"DestroyOwner", [](Ticker& t) { Engine::Destroy(&t); }, false, false},
                    StopCase{"DestroyOwnerObject", [](Ticker& t) { Engine::Destroy(&t.Object()); }, false, false},
                    StopCase{"DeactivateObject", [](Ticker& t) { t.Object().SetActive(false); }, false, false},
                    StopCase{"DisableComponentOnly", [](Ticker& t) { t.SetEnabled(false); }, true, true}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST(RoutineTest, StopRoutineLeavesOtherComponentsRoutinesAlone)
{
    Engine::Runtime runtime;
    auto& mine = Engine::GameObject::Create("Mine").AddComponent<Ticker>();
    auto& theirs = Engine::GameObject::Create("Theirs").AddComponent<Ticker>();
    mine.Begin();
    theirs.Begin();
    // The id is valid for the scheduler but belongs to another component, so the call must have no
    // effect.
    mine.StopRoutine(theirs.firstId);
    runtime.Step();
    EXPECT_EQ(theirs.first, 1);
    EXPECT_TRUE(runtime.GetScheduler().IsRunning(theirs.firstId));
}

class SelfStopper : public Engine::Component {
public:
    int ticks = 0;
    int ranAfterStop = 0;
    Engine::RoutineId id = 0;

    Engine::Routine Run()
    {
        while (true) {
            co_await Engine::NextFrame();
            if (++ticks == 3) {
                // The routine is still executing when it stops itself, so its frame cannot be
                // freed yet. The line after the call must still run once, and the next wait is
                // where the routine ends.
                StopRoutine(id);
                ++ranAfterStop;
            }
        }
    }
};

TEST(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait)
{
    Engine::Runtime runtime;
    auto& stopper = Engine::GameObject::Create("Stopper").AddComponent<SelfStopper>();
    stopper.id = stopper.StartRoutine(stopper.Run());
    for (int frame = 0; frame < 3; ++frame) {
        runtime.Step();
    }
    EXPECT_FALSE(runtime.GetScheduler().IsRunning(stopper.id));
    // Half a second of further frames would raise ticks above 3 if the routine were still
    // scheduled.
    runtime.StepSeconds(0.5);
    EXPECT_EQ(stopper.ticks, 3);
    EXPECT_EQ(stopper.ranAfterStop, 1);
}

class Faulty : public Engine::Component {
public:
    Engine::Routine Fail()
    {
        // The wait moves the error out of StartRoutine and into a frame run by the scheduler,
        // which has to catch it there.
        co_await Engine::NextFrame();
        throw std::runtime_error("boom");
    }
};

TEST(RoutineTest, ErrorIsLoggedAndEndsTheRoutine)
{
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    auto& faulty = Engine::GameObject::Create("Faulty").AddComponent<Faulty>();
    const auto id = faulty.StartRoutine(faulty.Fail());
    runtime.Step();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unhandled error in routine: boom"));
    EXPECT_FALSE(runtime.GetScheduler().IsRunning(id));
}

TEST(RoutineTest, InactiveObjectRefusesToStartARoutine)
{
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    auto& object = Engine::GameObject::Create("Sleeper");
    auto& ticker = object.AddComponent<Ticker>();
    object.SetActive(false);
    ticker.Begin();
    runtime.Step();
    // An id of 0 means that no routine was started.
    EXPECT_EQ(ticker.firstId, 0u);
    EXPECT_EQ(ticker.first, 0);
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Sleeper' is inactive"));
}

// A routine started while being destroyed would resume on a freed component.
class LastWords : public Engine::Component {
public:
    int ticks = 0;

protected:
    // Both callbacks try to start a routine, so each stage of the destruction is covered.
    void OnDisable() override { StartRoutine(Count()); }
    void OnDestroy() override { StartRoutine(Count()); }

private:
    Engine::Routine Count()
    {
        while (true) {
            co_await Engine::NextFrame();
            ++ticks;
        }
    }
};

TEST(RoutineTest, RoutinesStartedDuringDestructionDoNotOutliveTheComponent)
{
    Engine::Runtime runtime;
    auto& object = Engine::GameObject::Create("Dying");
    object.AddComponent<LastWords>();
    Engine::Destroy(&object);
    runtime.Step();
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
    // There is no check after this: the extra frames give a leftover routine the chance to resume
    // and touch the destroyed component.
    runtime.StepSeconds(0.2);
}

// Marks when the routine frame holding it is torn down.
struct FrameGuard {
    bool* released;
    ~FrameGuard() { *released = true; }
};

class Sleeper : public Engine::Component {
public:
    Engine::Routine Sleep(bool* released)
    {
        // A local of the coroutine, so its destructor runs when the suspended frame is destroyed,
        // even though the sleep never finishes.
        FrameGuard guard{released};
        co_await Engine::WaitForSeconds(1000.0);
    }
};

TEST(RoutineTest, SuspendedRoutinesAreReleasedAtShutdown)
{
    // Declared outside the inner block, because the guard writes to it while the runtime is being
    // destroyed at the end of that block.
    bool released = false;
    {
        Engine::Runtime runtime;
        auto& sleeper = Engine::GameObject::Create("Sleeper").AddComponent<Sleeper>();
        sleeper.StartRoutine(sleeper.Sleep(&released));
        runtime.Step();
        // Shows that the release seen below comes from the shutdown and not from the step before
        // it.
        EXPECT_FALSE(released);
    }
    EXPECT_TRUE(released);
}

}
