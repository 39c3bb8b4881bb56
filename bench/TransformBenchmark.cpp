#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector3.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int Depth = 4;

// The world position of an unchanged object with four ancestors, each moved, turned and scaled.
void BM_WorldPositionDepth4(benchmark::State& state)
{
    Engine::Runtime runtime;
    Engine::Transform* transform = nullptr;
    for (int level = 0; level <= Depth; ++level) {
        auto& object = Engine::GameObject::Create("Level", transform);
        transform = &object.GetTransform();
        transform->SetLocalPosition({1.0f, 2.0f, 0.0f});
        transform->SetLocalRotation(15.0f);
        transform->SetLocalScale({1.1f, 0.9f, 1.0f});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(transform->Position());
    }
}

// A world position kept in a plain array and read back.
void BM_WorldPositionBaseline(benchmark::State& state)
{
    std::array<Engine::Vector3, Depth + 1> positions{};
    positions.back() = {3.0f, 4.0f, 0.0f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(positions.back());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_WorldPositionDepth4);
BENCHMARK(BM_WorldPositionBaseline);

}
