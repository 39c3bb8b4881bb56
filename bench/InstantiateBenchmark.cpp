/*
 * Measures the time and the allocations of creating one fighter, from the engine's prefab and as a
 * plain struct appended to a vector. Both read the allocation counter around the loop and divide
 * the difference by the iterations.
 */
#include "bench/AllocationCounter.h"
#include "bench/FighterPrefab.h"
#include "bench/PlainFighter.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One fighter from its template per iteration; the allocations it made are reported per object.
void BM_InstantiateFighter(benchmark::State& state)
{
    Engine::Runtime runtime;
    // Built before the counter is read, so the template's own allocations are left out.
    const Engine::Prefab prefab = Bench::FighterPrefab(Bench::FighterKind::Updating);
    const auto before = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&Engine::Instantiate(prefab));
    }
    const auto allocations = Bench::AllocationCounter::Count() - before;
    state.counters["allocs_per_object"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_InstantiateFighterBaseline(benchmark::State& state)
{
    std::vector<Bench::PlainFighter> fighters;
    const auto before = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        // Nothing is reserved, so the vector's growth counts too: with doubling, 1,024 fighters
        // take 11 allocations, about 0.011 each.
        fighters.emplace_back();
        benchmark::DoNotOptimize(fighters.back());
    }
    const auto allocations = Bench::AllocationCounter::Count() - before;
    state.counters["allocs_per_object"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_InstantiateFighter);
BENCHMARK(BM_InstantiateFighterBaseline);

}
