/*
 * Compares the circle grid with brute force for raycasts and overlap checks, then measures what
 * building the grid costs. Field and Queries use fixed seeds, so each benchmark sees the same
 * circles and the same queries. The query benchmarks build their grid before timing, and the build
 * is timed separately, from ready circles in BuildGrid and from live colliders in
 * RebuildFromColliders. Both builds have a baseline that merely gathers the same data into an
 * array.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/CircleGrid.h"
#include "engine/physics/CircleIntersection.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace {

using Engine::CircleGrid;
using Engine::Vector2;

// A battle's worth of fighters on a field, and the rays and range checks of one busy frame.
constexpr int CircleCount = 5000;
// Coordinates run from -40 to 40, so 5,000 circles on 6,400 square units leave about 0.8 per unit
// square.
constexpr float FieldHalfSize = 40.0f;
constexpr int QueryCount = 1000;
constexpr float RayLength = 12.0f;
constexpr float OverlapRadius = 3.0f;
// Every bit set, so the grid's layer filter rejects none of the circles, and its answers stay
// comparable with the brute-force loops, which ignore layers.
constexpr std::uint32_t AllLayers = 0xffffffffu;

// The direction has length 1, so distances along it are in world units and can be compared with
// RayLength.
struct Query {
    Vector2 origin;
    Vector2 direction;
};

std::vector<CircleGrid::Circle> Field()
{
    // Changing the seed, or the order in which numbers are drawn, changes the field for all the
    // benchmarks and makes their earlier timings incomparable.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-FieldHalfSize, FieldHalfSize);
    std::uniform_real_distribution<float> size(0.3f, 0.6f);
    std::vector<CircleGrid::Circle> circles;
    for (int i = 0; i < CircleCount; ++i) {
        // Braced initialisers are evaluated left to right, so x, y and radius are drawn in a fixed
        // order. The layer cycles through the bits 1, 2, 4 and 8.
        circles.push_back({{place(random), place(random)}, size(random), 1u << (i % 4)});
    }
    return circles;
}

std::vector<Query> Queries()
{
    std::mt19937 random(12);
    std::uniform_real_distribution<float> place(-FieldHalfSize, FieldHalfSize);
    // A full turn in radians.
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::vector<Query> queries;
    for (int i = 0; i < QueryCount; ++i) {
        const float turn = angle(random);
        queries.push_back({{place(random), place(random)}, {std::cos(turn), std::sin(turn)}});
    }
    return queries;
}

// The raycast baseline tests every circle for every ray and keeps the nearest hit.
void RaycastAllCircles(benchmark::State& state)
{
    const auto circles = Field();
    const auto queries = Queries();
    for (auto _ : state) {
        for (const Query& query : queries) {
            std::optional<float> best;
            std::uint32_t bestIndex = 0;
            for (std::uint32_t i = 0; i < circles.size(); ++i) {
                const auto along =
                    Engine::RayCircleDistance(query.origin, query.direction, circles[i].Centre, circles[i].Radius);
                // A hit counts only within the ray's length and when strictly nearer, so a tie
                // keeps the lower index. Distances of 9, 4 and 13 in turn leave 4: the second
                // replaces the first, and the third is beyond 12.
                if (along && *along <= RayLength && (!best || *along < *best)) {
                    best = along;
                    bestIndex = i;
                }
            }
            // Uses the result so that the search is not optimised away. A ray that hits nothing
            // leaves index 0.
            benchmark::DoNotOptimize(bestIndex);
        }
    }
    // Each iteration answers 1,000 queries, so the reported rate is queries per second, not passes
    // per second.
    state.SetItemsProcessed(state.iterations() * QueryCount);
}
BENCHMARK(RaycastAllCircles)->Unit(benchmark::kMicrosecond);

void RaycastGrid(benchmark::State& state)
{
    const auto circles = Field();
    const auto queries = Queries();
    CircleGrid grid;
    grid.Build(circles);
    for (auto _ : state) {
        for (const Query& query : queries) {
            benchmark::DoNotOptimize(grid.Raycast(query.origin, query.direction, RayLength, AllLayers));
        }
    }
    state.SetItemsProcessed(state.iterations() * QueryCount);
}
BENCHMARK(RaycastGrid)->Unit(benchmark::kMicrosecond);

void OverlapAllCircles(benchmark::State& state)
{
    const auto circles = Field();
    const auto queries = Queries();
    // Shared by all queries: clear() keeps the capacity, so after the largest result has been seen
    // the pushes no longer allocate.
    std::vector<std::uint32_t> found;
    for (auto _ : state) {
        for (const Query& query : queries) {
            found.clear();
            for (std::uint32_t i = 0; i < circles.size(); ++i) {
                if (Engine::CirclesOverlap(query.origin, OverlapRadius, circles[i].Centre, circles[i].Radius)) {
                    found.push_back(i);
                }
            }
            benchmark::DoNotOptimize(found.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * QueryCount);
}
BENCHMARK(OverlapAllCircles)->Unit(benchmark::kMicrosecond);

void OverlapGrid(benchmark::State& state)
{
    const auto circles = Field();
    const auto queries = Queries();
    CircleGrid grid;
    grid.Build(circles);
    std::vector<std::uint32_t> found;
    for (auto _ : state) {
        for (const Query& query : queries) {
            found.clear();
            // The grid hands over indices one by one, and they are collected exactly as in the
            // brute-force loop, so both timings include the cost of storing them.
            grid.Overlap(query.origin, OverlapRadius, AllLayers, [&found](std::uint32_t i) { found.push_back(i); });
            benchmark::DoNotOptimize(found.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * QueryCount);
}
BENCHMARK(OverlapGrid)->Unit(benchmark::kMicrosecond);

// The baseline of a rebuild: reading every circle into a contiguous array, as any query structure must.
void CopyCircles(benchmark::State& state)
{
    const auto circles = Field();
    std::vector<CircleGrid::Circle> copy;
    for (auto _ : state) {
        // The size never changes, so only the first pass allocates and the later ones just copy.
        copy.assign(circles.begin(), circles.end());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(CopyCircles)->Unit(benchmark::kMicrosecond);

void BuildGrid(benchmark::State& state)
{
    const auto circles = Field();
    // One grid is rebuilt throughout, as a game would do each frame, so whatever storage Build can
    // reuse is reused here too.
    CircleGrid grid;
    for (auto _ : state) {
        grid.Build(circles);
        benchmark::DoNotOptimize(grid.Count());
    }
}
BENCHMARK(BuildGrid)->Unit(benchmark::kMicrosecond);

// The frame's rebuild from live colliders: world positions read from the transforms, then the grid.
void RebuildFromColliders(benchmark::State& state)
{
    Engine::Runtime runtime;
    for (const auto& circle : Field()) {
        auto& object = Engine::GameObject::Create("Fighter");
        object.GetTransform().SetPosition(circle.Centre);
        object.AddComponent<Engine::CircleCollider>().Radius = circle.Radius;
    }
    // Installed once, outside the timing, so that the loop covers Rebuild alone.
    auto& physics = Engine::Physics2D::Install(runtime);
    for (auto _ : state) {
        physics.Rebuild();
    }
}
BENCHMARK(RebuildFromColliders)->Unit(benchmark::kMicrosecond);

// Its baseline: the same world positions read into a contiguous array.
void ReadColliderPositions(benchmark::State& state)
{
    Engine::Runtime runtime;
    std::vector<Engine::CircleCollider*> colliders;
    for (const auto& circle : Field()) {
        auto& object = Engine::GameObject::Create("Fighter");
        object.GetTransform().SetPosition(circle.Centre);
        // The radius keeps its default here, since it is only copied and its value does not affect
        // the cost.
        colliders.push_back(&object.AddComponent<Engine::CircleCollider>());
    }
    // Sized in advance, so the timed loop assigns in place without allocating.
    std::vector<CircleGrid::Circle> circles(colliders.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            circles[i] = {colliders[i]->GetTransform().Position().XY(), colliders[i]->Radius, 1};
        }
        benchmark::DoNotOptimize(circles.data());
    }
}
BENCHMARK(ReadColliderPositions)->Unit(benchmark::kMicrosecond);

}
