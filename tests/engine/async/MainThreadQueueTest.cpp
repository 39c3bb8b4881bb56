/*
 * Checks how work posted to the main thread queue is run: on which thread, in what order, in which
 * frame, and what happens after an error or a shutdown. Each test makes its own Runtime and calls
 * Step by hand, so the moment at which callbacks may run is under the test's control.
 */
#include "engine/async/MainThread.h"
#include "engine/core/Runtime.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueueTest, CallbacksFromOtherThreadsRunOnTheMainThreadInOrder)
{
    Engine::Runtime runtime;
    std::vector<int> order;
    bool allOnMain = true;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        workers.emplace_back([&, worker] {
            for (int i = 0; i < 50; ++i) {
                // The value carries both its worker and its position: 237 is item 37 of worker 2.
                // The list needs no lock as long as callbacks run on the main thread only, which
                // allOnMain checks.
                runtime.MainThread().Post([&, value = worker * 100 + i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    order.push_back(value);
                });
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // All workers have finished posting by now, so an empty list shows that Post itself runs
    // nothing.
    EXPECT_TRUE(order.empty());

    runtime.Step();

    ASSERT_EQ(order.size(), 200u);
    EXPECT_TRUE(allOnMain);
    for (int worker = 0; worker < 4; ++worker) {
        std::vector<int> own;
        // Only the order within each worker is checked, since the workers' posts may interleave
        // differently on each run.
        for (int value : order) {
            if (value / 100 == worker) {
                own.push_back(value % 100);
            }
        }
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(own[static_cast<std::size_t>(i)], i);
        }
    }
}

TEST(MainThreadQueueTest, FailingCallbackIsLoggedAndTheOthersStillRun)
{
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    int ran = 0;
    // The failing callback is posted first, so the count below can reach 1 only if the queue goes
    // on after the error.
    runtime.MainThread().Post([] { throw std::runtime_error("service callback broke"); });
    runtime.MainThread().Post([&ran] { ++ran; });
    runtime.Step();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "service callback broke"));
}

TEST(MainThreadQueueTest, CallbackPostedByACallbackWaitsForTheNextFrame)
{
    Engine::Runtime runtime;
    int ran = 0;
    // If new posts joined the frame being run, a callback that always posts itself again would
    // keep that frame from ending.
    runtime.MainThread().Post([&] { runtime.MainThread().Post([&ran] { ++ran; }); });
    runtime.Step();
    EXPECT_EQ(ran, 0);
    runtime.Step();
    EXPECT_EQ(ran, 1);
}

TEST(MainThreadQueueTest, NothingRunsAfterShutdown)
{
    Engine::Runtime runtime;
    int ran = 0;
    runtime.MainThread().Post([&ran] { ++ran; });
    runtime.Shutdown();
    runtime.MainThread().Post([&ran] { ++ran; });
    // Drained directly, so that both the callback posted before the shutdown and the one posted
    // after it get a chance to run wrongly.
    runtime.MainThread().Drain();
    EXPECT_EQ(ran, 0);
}

}
