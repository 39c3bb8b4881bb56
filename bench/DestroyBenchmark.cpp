/*
 * Times the frame in which 5000 fighters are destroyed, with a routine on each fighter or with all
 * routines on one manager, and the freeing of a plain array as the baseline. Each iteration sets
 * up its fighters with the clock stopped.
 */
#include "bench/FighterPrefab.h"
#include "bench/PlainFighter.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

constexpr int FighterCount = 5000;

// Every fighter, each with a routine of its own or one manager owning all the routines, is destroyed
// in one frame; the frame that does it is timed.
void DestroyFighters(benchmark::State& state, bool managerOwnsRoutines)
{
    std::optional<Engine::Runtime> runtime;
    for (auto _ : state) {
        state.PauseTiming();
        // The old runtime goes before the new one is made, so two never exist together and the
        // teardown is not timed.
        runtime.reset();
        runtime.emplace();
        const auto kind = managerOwnsRoutines ? Bench::FighterKind::Idle : Bench::FighterKind::WithRoutine;
        const auto fighters = Bench::SpawnFighters(FighterCount, kind);
        if (managerOwnsRoutines) {
            Engine::GameObject::Create("Manager").AddComponent<Bench::RoutineManager>().StartFor(FighterCount);
        }
        // An untimed frame with all fighters alive comes first; the Destroy calls are untimed too,
        // which leaves only the frame that carries them out.
        runtime->Step();
        for (auto* fighter : fighters) {
            Engine::Destroy(fighter);
        }
        state.ResumeTiming();
        runtime->Step();
    }
}

void BM_DestroyFighters(benchmark::State& state) { DestroyFighters(state, false); }
void BM_DestroyFightersManagerRoutines(benchmark::State& state) { DestroyFighters(state, true); }

void BM_DestroyFightersBaseline(benchmark::State& state)
{
    std::vector<Bench::PlainFighter> fighters;
    float destroyed = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        fighters.assign(FighterCount, Bench::PlainFighter{});
        state.ResumeTiming();
        for (const auto& fighter : fighters) {
            // Reading each fighter into a sum that is used after the loop keeps the compiler from
            // dropping the work.
            destroyed += fighter.health + fighter.cooldown;
        }
        fighters.clear();
        // clear() alone would keep the memory; this asks for its release within the timed part.
        fighters.shrink_to_fit();
    }
    benchmark::DoNotOptimize(destroyed);
}

BENCHMARK(BM_DestroyFighters)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DestroyFightersManagerRoutines)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DestroyFightersBaseline)->Unit(benchmark::kMillisecond)->Iterations(5);

}
