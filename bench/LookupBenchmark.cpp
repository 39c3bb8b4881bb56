/*
 * Times finding the single component of one type among 5,000, through the runtime's lookup and
 * through a linear scan of integer tags. Both build a fresh result vector in each iteration, so
 * the cost of returning the match is part of both timings.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int ComponentCount = 5000;

struct Common : Engine::Component {};
struct Rare : Engine::Component {};

void BM_FindObjectsByTypeOneMatch(benchmark::State& state)
{
    Engine::Runtime runtime;
    // Stops one short, at 4,999 objects, so that the Rare one below completes the 5,000.
    for (int i = 0; i + 1 < ComponentCount; ++i) {
        Engine::GameObject::Create("Common").AddComponent<Common>();
    }
    Engine::GameObject::Create("Rare").AddComponent<Rare>();
    runtime.Step();
    for (auto _ : state) {
        auto found = runtime.FindObjectsByType<Rare>();
        benchmark::DoNotOptimize(found.data());
    }
}

// The same answer from a plain array of type tags, searched from end to end.
void BM_FindObjectsByTypeBaseline(benchmark::State& state)
{
    std::vector<int> tags(ComponentCount, 0);
    // The match sits last.
    tags.back() = 1;
    for (auto _ : state) {
        std::vector<const int*> found;
        for (const int& tag : tags) {
            if (tag == 1) {
                found.push_back(&tag);
            }
        }
        benchmark::DoNotOptimize(found.data());
    }
}

BENCHMARK(BM_FindObjectsByTypeOneMatch);
BENCHMARK(BM_FindObjectsByTypeBaseline);

}
