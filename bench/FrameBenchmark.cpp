/*
 * Times one engine step over 5,000 fighters, with and without an Update on each, against a plain
 * loop over an array of structs. SteadyFrame spawns the fighters and takes one step before timing,
 * so work done only on the first frame stays out of the result. The baseline is registered with 1
 * and 0, which match the Updating and Idle runs.
 */
#include "bench/FighterPrefab.h"
#include "bench/PlainFighter.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int FighterCount = 5000;

// A steady frame of fighters that do nothing beyond their components' Update.
void SteadyFrame(benchmark::State& state, Bench::FighterKind kind)
{
    Engine::Runtime runtime;
    Bench::SpawnFighters(FighterCount, kind);
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
    }
}

void BM_SteadyFrameOneUpdateEach(benchmark::State& state) { SteadyFrame(state, Bench::FighterKind::Updating); }
void BM_SteadyFrameNoUpdate(benchmark::State& state) { SteadyFrame(state, Bench::FighterKind::Idle); }

void BM_SteadyFrameBaseline(benchmark::State& state)
{
    std::vector<Bench::PlainFighter> fighters(FighterCount);
    for (auto& fighter : fighters) {
        fighter.updates = state.range(0) != 0;
    }
    for (auto _ : state) {
        for (auto& fighter : fighters) {
            if (fighter.updates) {
                fighter.travelled += 0.01f;
            }
        }
        // Makes the compiler assume memory was read, so that the additions are not folded away
        // across iterations.
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_SteadyFrameOneUpdateEach)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFrameNoUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFrameBaseline)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(0);

}
