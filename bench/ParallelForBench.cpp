/*
 * Compares a nearest-neighbour loop run directly with the same loop split by ParallelFor over 1 to
 * 8 workers, and measures the overhead of the split with chunks that only store a number. The
 * parallel benchmarks set the worker count from their argument and put the earlier one back at the
 * end, so that later benchmarks are not affected. Allocations are counted around the timed loop
 * only.
 */
#include "bench/AllocationCounter.h"

#include "engine/async/ParallelFor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Per-fighter work of a simulation step: each of 5,000 items looks at 64 others.
constexpr std::size_t ItemCount = 5000;
constexpr std::size_t Neighbours = 64;
// 5,000 items in grains of 128 make 39 full chunks and a last one of 8.
constexpr std::size_t Grain = 128;

// Chunks may run at the same time because Run only reads x and y, and writes out[i] only for the
// indices it was given.
struct Work {
    std::vector<float> x = std::vector<float>(ItemCount);
    std::vector<float> y = std::vector<float>(ItemCount);
    std::vector<float> out = std::vector<float>(ItemCount);

    Work()
    {
        for (std::size_t i = 0; i < ItemCount; ++i) {
            x[i] = static_cast<float>(i % 97);
            y[i] = static_cast<float>(i % 89);
        }
    }

    // Out of line, so that the plain loop and the chunks run the same code.
    [[gnu::noinline]] void Run(std::size_t begin, std::size_t end)
    {
        for (std::size_t i = begin; i < end; ++i) {
            // Larger than any distance here: coordinates stay within 96 and 88, so none exceeds
            // about 131.
            float nearest = 1e30f;
            for (std::size_t k = 1; k <= Neighbours; ++k) {
                // Strides of 31 spread the reads over the arrays, and the modulo wraps them: i =
                // 4990 with k = 1 gives 21. The largest stride, 64 * 31 = 1984, is below
                // ItemCount, so an item never meets itself.
                const std::size_t j = (i + k * 31) % ItemCount;
                const float dx = x[j] - x[i];
                const float dy = y[j] - y[i];
                nearest = std::fmin(nearest, std::sqrt(dx * dx + dy * dy));
            }
            out[i] = nearest;
        }
    }
};

void ReportAllocations(benchmark::State& state, std::uint64_t before)
{
    state.counters["allocs_per_call"] = static_cast<double>(Bench::AllocationCounter::Count() - before) /
                                        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_PlainLoop(benchmark::State& state)
{
    Work work;
    for (auto _ : state) {
        work.Run(0, ItemCount);
        benchmark::DoNotOptimize(work.out.data());
    }
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

void BM_ParallelLoop(benchmark::State& state)
{
    const int before = Engine::ParallelWorkers();
    Engine::SetParallelWorkers(static_cast<int>(state.range(0)));
    Work work;
    const std::uint64_t allocations = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        Engine::ParallelFor(ItemCount, Grain, [&work](std::size_t begin, std::size_t end) { work.Run(begin, end); });
        benchmark::DoNotOptimize(work.out.data());
    }
    ReportAllocations(state, allocations);
    Engine::SetParallelWorkers(before);
}
// Wall time is reported because CPU time of the calling thread would miss the work done on the
// others.
BENCHMARK(BM_ParallelLoop)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The cost of a call itself: chunks that do nearly nothing.
void BM_EmptyChunks(benchmark::State& state)
{
    const int before = Engine::ParallelWorkers();
    Engine::SetParallelWorkers(static_cast<int>(state.range(0)));
    // One slot per chunk, 39 + 1 = 40, so no two chunks write the same element. The last chunk
    // begins at 4992 and lands in slot 39.
    std::vector<std::size_t> ends(ItemCount / Grain + 1);
    const std::uint64_t allocations = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        Engine::ParallelFor(ItemCount, Grain, [&ends](std::size_t begin, std::size_t end) { ends[begin / Grain] = end; });
        benchmark::DoNotOptimize(ends.data());
    }
    ReportAllocations(state, allocations);
    Engine::SetParallelWorkers(before);
}
BENCHMARK(BM_EmptyChunks)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();

}
