/*
 * Checks that ParallelFor splits a range into the same chunks whatever the number of workers, runs
 * each item once, and passes errors to the caller. The parameterized test records for each item
 * the chunk it ran in, and compares a run with one worker to a run with eight. The worker count is
 * a setting shared by all tests in the process, so both fixtures put the earlier value back.
 */
#include "engine/async/ParallelFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct LoopCase {
    const char* name;
    std::size_t count;
    std::size_t grain;
};

const LoopCase LoopCases[] = {
    {"Nothing", 0, 4},
    {"LessThanOneGrain", 3, 8},
    {"ExactlyOneGrain", 8, 8},
    {"NotAMultipleOfTheGrain", 1001, 7},
    {"AMultipleOfTheGrain", 1024, 64},
    {"GrainOfOne", 97, 1},
    {"GrainOfZeroCountsAsOne", 5, 0},
};

// GoogleTest finds this by its name and uses it to print the parameter; otherwise it would print
// the raw bytes of the struct.
void PrintTo(const LoopCase& loop, std::ostream* out) { *out << loop.name; }

// What each item saw: the chunk it ran in and how often it ran.
struct ItemRecord {
    std::size_t begin = 0;
    std::size_t end = 0;
    int runs = 0;

    // Lets whole vectors of records be compared with one EXPECT_EQ.
    bool operator==(const ItemRecord&) const = default;
};

// Changes the shared worker count and leaves it changed, so it should be called from a fixture
// that restores it.
std::vector<ItemRecord> RunLoop(const LoopCase& loop, int workers)
{
    Engine::SetParallelWorkers(workers);
    std::vector<ItemRecord> items(loop.count);
    // Chunks that do not overlap write to different elements, so the records need no lock.
    Engine::ParallelFor(loop.count, loop.grain, [&items](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            items[i].begin = begin;
            items[i].end = end;
            ++items[i].runs;
        }
    });
    return items;
}

class ParallelForTest : public testing::TestWithParam<LoopCase> {
protected:
    // Restoring in the destructor also covers a test that an ASSERT ends early. The member below
    // reads the old count before the test body runs.
    ~ParallelForTest() override { Engine::SetParallelWorkers(defaultWorkers); }

    int defaultWorkers = Engine::ParallelWorkers();
};

TEST_P(ParallelForTest, ChunksDependOnlyOnCountAndGrain)
{
    const LoopCase& loop = GetParam();
    const auto alone = RunLoop(loop, 1);
    const auto shared = RunLoop(loop, 8);

    EXPECT_EQ(alone, shared);
    // Matches the rule that a grain of zero counts as one, and keeps the division below valid.
    const std::size_t grain = loop.grain == 0 ? 1 : loop.grain;
    for (std::size_t i = 0; i < shared.size(); ++i) {
        ASSERT_EQ(shared[i].runs, 1) << "item " << i;
        // With a grain of 7, item 10 belongs to the chunk that begins at 10 / 7 * 7 = 7 and ends
        // at 14. With 3 items and a grain of 8, the end is cut to 3.
        EXPECT_EQ(shared[i].begin, i / grain * grain) << "item " << i;
        EXPECT_EQ(shared[i].end, std::min(loop.count, shared[i].begin + grain)) << "item " << i;
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Loops, ParallelForTest, testing::ValuesIn(LoopCases),
                         [](const testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

class ParallelWorkersTest : public testing::Test {
protected:
    ~ParallelWorkersTest() override { Engine::SetParallelWorkers(defaultWorkers); }

    int defaultWorkers = Engine::ParallelWorkers();
};

TEST_F(ParallelWorkersTest, OneWorkerRunsEverythingOnTheCallersThread)
{
    Engine::SetParallelWorkers(1);
    // A default id stands for no thread, so an item that was never run fails the comparison as
    // well.
    std::vector<std::thread::id> threads(64);
    // A named const body, as well as the temporaries elsewhere.
    const auto record = [&threads](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            threads[i] = std::this_thread::get_id();
        }
    };
    Engine::ParallelFor(threads.size(), 4, record);
    EXPECT_EQ(threads, std::vector<std::thread::id>(threads.size(), std::this_thread::get_id()));
}

TEST_F(ParallelWorkersTest, FewerThanOneWorkerCountsAsOne)
{
    Engine::SetParallelWorkers(0);
    EXPECT_EQ(Engine::ParallelWorkers(), 1);
    Engine::SetParallelWorkers(-3);
    EXPECT_EQ(Engine::ParallelWorkers(), 1);
}

TEST_F(ParallelWorkersTest, AnErrorInABodyReachesTheCallerWithAnyNumberOfWorkers)
{
    for (const int workers : {1, 8}) {
        Engine::SetParallelWorkers(workers);
        EXPECT_THROW(Engine::ParallelFor(100, 10,
                                         [](std::size_t begin, std::size_t) {
                                             // The chunks begin at 0, 10, 20 and so on, so exactly
                                             // one of them throws. With eight workers it may run
                                             // on another thread, from which the error has to be
                                             // carried to the caller.
                                             if (begin == 50) {
                                                 throw std::runtime_error("chunk failed");
                                             }
                                         }),
                     std::runtime_error)
            << workers << " workers";
    }
}

}
