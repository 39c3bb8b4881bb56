/*
 * Drives coroutine tasks frame by frame and checks when they finish, how results and errors
 * travel, and how they are cancelled. Small coroutines suspend on frame, time, condition or thread
 * waits, and the tests step a Runtime to let them go on. Each test builds its Runtime before it
 * starts a task, since the waits are resumed from that runtime's frames. Tests about error
 * reporting also hold a LogCapture, because an error should reach either an awaiter or the log,
 * not both.
 */
#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// The body runs at once up to its first wait, so with zero frames the task is already complete
// when the call returns.
Engine::Task<int> ValueAfterFrames(int value, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        co_await Engine::NextFrame();
    }
    co_return value;
}

// The message is taken by value so that it lives in the coroutine frame; a reference to the
// caller's temporary would dangle after the first wait.
Engine::Task<int> FailAfterAFrame(std::string message)
{
    co_await Engine::NextFrame();
    throw std::runtime_error(message);
}

Engine::Task<int> Sum(int frames)
{
    const int first = co_await ValueAfterFrames(2, frames);
    // This task starts only after the first has finished, so the two waits add up instead of
    // overlapping.
    const int second = co_await ValueAfterFrames(3, frames);
    co_return first + second;
}

// Turns the outcome of a task into text. The task is moved into this coroutine's frame, which
// keeps it alive while it is awaited.
Engine::Task<std::string> CatchFrom(Engine::Task<int> inner)
{
    try {
        co_await inner;
    } catch (const std::runtime_error& error) {
        co_return std::string("caught ") + error.what();
    }
    co_return std::string("nothing");
}

TEST(TaskTest, AwaitedTaskPassesItsResult)
{
    Engine::Runtime runtime;
    auto task = Sum(2);
    EXPECT_FALSE(task.IsCompleted());
    // Asking for a result too early is a usage error and throws instead of blocking.
    EXPECT_THROW((void)task.Result(), std::logic_error);
    runtime.Step();
    runtime.Step();
    runtime.Step();
    // Sum(2) needs 2 + 2 = 4 frames: the first value arrives in frame 2 and the second in frame 4,
    // so three steps are not enough.
    EXPECT_FALSE(task.IsCompleted());
    runtime.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 5);
}

TEST(TaskTest, TaskWithoutWaitsCompletesAtOnce)
{
    Engine::Runtime runtime;
    auto task = ValueAfterFrames(9, 0);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 9);
}

TEST(TaskTest, ErrorPassesToTheAwaiterAndIsNotLogged)
{
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    auto task = CatchFrom(FailAfterAFrame("bad save"));
    runtime.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "caught bad save");
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

TEST(TaskTest, ResultOfAFaultedTaskRethrows)
{
    Engine::Runtime runtime;
    auto task = FailAfterAFrame("late");
    runtime.Step();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW((void)task.Result(), std::runtime_error);
}

// No one can observe the error once the task is forgotten, so it must be logged in the frame where
// it is thrown, and not before.
TEST(TaskTest, ForgottenTaskLogsItsError)
{
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    FailAfterAFrame("lost").Forget();
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
    runtime.Step();
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{"Unhandled error in task: lost"});
}

TEST(TaskTest, DroppedTaskWithAnUnobservedErrorLogsIt)
{
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    {
        auto task = FailAfterAFrame("dropped");
        runtime.Step();
    }
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{"Unhandled error in task: dropped"});
}

class Worker : public Engine::Component {
public:
    int reached = 0;

    // Binding the wait to this component matters because the coroutine touches a member after it
    // resumes; without it the increment could run on a destroyed object.
    Engine::Task<> WaitThenWork()
    {
        co_await Engine::WaitForSeconds(1.0).BoundTo(this);
        ++reached;
    }
};

// Yields true only if the awaited task ended by cancellation. Another exception type would leave
// through this task instead of being turned into false.
Engine::Task<bool> ObserveCancellation(Engine::Task<> inner)
{
    try {
        co_await inner;
    } catch (const Engine::TaskCanceled&) {
        co_return true;
    }
    co_return false;
}

// Runs the same bound wait twice, once forgotten and once awaited: the awaiter sees TaskCanceled,
// while the forgotten one must not log the cancellation as an error.
TEST(TaskTest, BoundWaitCancelsSilentlyWhenTheOwnerIsDestroyed)
{
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    auto& object = Engine::GameObject::Create("Worker");
    auto& worker = object.AddComponent<Worker>();
    worker.WaitThenWork().Forget();
    auto observed = ObserveCancellation(worker.WaitThenWork());
    Engine::Destroy(&object);
    runtime.Step();
    runtime.Step();

    ASSERT_TRUE(observed.IsCompleted());
    EXPECT_TRUE(observed.Result());
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
    // Steps past the one-second delay, so that a wait still pending for the destroyed worker would
    // come due here.
    runtime.StepSeconds(2.0);
}

TEST(TaskTest, BoundWaitResumesNormallyWhileTheOwnerLives)
{
    Engine::Runtime runtime;
    auto& worker = Engine::GameObject::Create("Worker").AddComponent<Worker>();
    worker.WaitThenWork().Forget();
    runtime.StepSeconds(1.0);
    EXPECT_EQ(worker.reached, 1);
}

bool BreaksInTheSecondFrame()
{
    if (Engine::Time::FrameCount() >= 2) {
        throw std::runtime_error("condition broke");
    }
    return false;
}

Engine::Task<int> WaitOnABrokenCondition()
{
    co_await Engine::WaitUntil(BreaksInTheSecondFrame);
    co_return 0;
}

// The condition returns false in frame 1 and throws in frame 2. The exception must come out of the
// co_await in the waiting coroutine, and from there reach CatchFrom.
TEST(TaskTest, ConditionErrorPassesToTheWaiter)
{
    Engine::Runtime runtime;
    auto task = CatchFrom(WaitOnABrokenCondition());
    runtime.Step();
    EXPECT_FALSE(task.IsCompleted());
    runtime.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "caught condition broke");
}

Engine::Task<> Record(std::vector<int>* order, int value, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        co_await Engine::NextFrame();
    }
    order->push_back(value);
}

Engine::Task<> FailAfter(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        co_await Engine::NextFrame();
    }
    throw std::runtime_error("first failure");
}

// The tasks run side by side: they end in frames 3, 1 and 2, which gives the order 2, 3, 1, and
// the combined task ends with the slowest in frame 3.
TEST(TaskTest, WhenAllCompletesAfterTheLastTask)
{
    Engine::Runtime runtime;
    std::vector<int> order;
    std::vector<Engine::Task<>> tasks;
    tasks.push_back(Record(&order, 1, 3));
    tasks.push_back(Record(&order, 2, 1));
    tasks.push_back(Record(&order, 3, 2));
    auto all = Engine::WhenAll(std::move(tasks));
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(all.IsCompleted());
    runtime.Step();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_FALSE(all.IsFaulted());
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
}

// The failure in frame 1 is held back until the other task ends in frame 3. Its recorded value
// shows that a failing sibling does not cancel it.
TEST(TaskTest, WhenAllPassesTheFirstErrorOnceEveryTaskEnded)
{
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    std::vector<int> order;
    std::vector<Engine::Task<>> tasks;
    tasks.push_back(FailAfter(1));
    tasks.push_back(Record(&order, 1, 3));
    auto all = Engine::WhenAll(std::move(tasks));
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(all.IsCompleted());
    runtime.Step();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_THROW(all.Result(), std::runtime_error);
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

Engine::Task<int> ContinueOnMainThread(std::thread::id* startedOn, std::thread::id* resumedOn)
{
    *startedOn = std::this_thread::get_id();
    co_await Engine::SwitchToMainThread{};
    *resumedOn = std::this_thread::get_id();
    co_return 42;
}

TEST(TaskTest, SwitchToMainThreadResumesOnTheMainThreadAtTheNextFrame)
{
    Engine::Runtime runtime;
    std::thread::id startedOn;
    std::thread::id resumedOn;
    // The optional lets the worker thread construct the task while this thread keeps ownership of
    // it.
    std::optional<Engine::Task<int>> task;
    std::thread worker([&] { task.emplace(ContinueOnMainThread(&startedOn, &resumedOn)); });
    // Joining first orders the worker's writes before the reads below. The coroutine is by then
    // suspended and waits for the next step.
    worker.join();
    EXPECT_NE(startedOn, std::this_thread::get_id());
    EXPECT_FALSE(task->IsCompleted());

    runtime.Step();

    ASSERT_TRUE(task->IsCompleted());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(task->Result(), 42);
}

// With no thread to change, the wait does not suspend, so the task completes without a single
// step.
TEST(TaskTest, SwitchToMainThreadOnTheMainThreadGoesOnAtOnce)
{
    Engine::Runtime runtime;
    std::thread::id startedOn;
    std::thread::id resumedOn;
    auto task = ContinueOnMainThread(&startedOn, &resumedOn);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

// Reports through a flag that the coroutine holding it has been unwound. It has to be a local
// declared before the wait, so that it exists while the coroutine is suspended.
struct FrameGuard {
    bool* released;
    ~FrameGuard() { *released = true; }
};

Engine::Task<> SleepLong(bool* released, bool* resumed)
{
    FrameGuard guard{released};
    co_await Engine::WaitForSeconds(1000.0);
    *resumed = true;
}

Engine::Task<> SleepOnAnotherThread(bool* released, bool* resumed)
{
    FrameGuard guard{released};
    co_await Engine::SwitchToMainThread{};
    *resumed = true;
}

// Covers a forgotten sleeper, an awaited sleeper and a task parked on its way from another thread.
// The flags are declared outside the runtime's scope because guards write to them during shutdown.
TEST(TaskTest, ShutdownUnwindsSuspendedTasksWithoutLoggingOrResumingThem)
{
    TestSupport::LogCapture log;
    bool sleeperReleased = false;
    bool sleeperResumed = false;
    bool switcherReleased = false;
    bool switcherResumed = false;
    {
        Engine::Runtime runtime;
        SleepLong(&sleeperReleased, &sleeperResumed).Forget();
        // Both sleepers share their flags, so the released flag proves only that at least one was
        // unwound; the observed cancellation accounts for this one.
        auto awaited = ObserveCancellation(SleepLong(&sleeperReleased, &sleeperResumed));
        std::thread worker([&] { SleepOnAnotherThread(&switcherReleased, &switcherResumed).Forget(); });
        worker.join();
        runtime.Shutdown();
        EXPECT_TRUE(awaited.IsCompleted());
        EXPECT_TRUE(awaited.Result());
    }
    EXPECT_TRUE(sleeperReleased);
    EXPECT_TRUE(switcherReleased);
    EXPECT_FALSE(sleeperResumed);
    EXPECT_FALSE(switcherResumed);
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

// Starts a new sleep from its own destruction, which happens here while the runtime is being torn
// down.
class LateSleeper : public Engine::Component {
public:
    bool* released = nullptr;
    bool* resumed = nullptr;

protected:
    void OnDestroy() override { SleepLong(released, resumed).Forget(); }
};

// No step follows the teardown, so a task begun this late must be cancelled at its wait or its
// guard would not run.
TEST(TaskTest, TaskStartedDuringShutdownIsCanceledAtItsFirstWait)
{
    bool released = false;
    bool resumed = false;
    {
        Engine::Runtime runtime;
        auto& sleeper = Engine::GameObject::Create("Sleeper").AddComponent<LateSleeper>();
        sleeper.released = &released;
        sleeper.resumed = &resumed;
    }
    EXPECT_TRUE(released);
    EXPECT_FALSE(resumed);
}

}
