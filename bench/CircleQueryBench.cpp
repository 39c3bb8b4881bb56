/*
 * Measures ray and range queries over 5000 circles in three ways: a plain loop over an array,
 * CircleGrid alone, and Physics2D over live colliders. It also times rebuilding the index, beside
 * the bare cost of copying or reading the same circles. The field and the 1000 queries are seeded,
 * so each method gets the same work and the times can be compared. TimeQueries runs one frame's
 * queries per iteration and reports allocations; the answers of the methods are not checked
 * against each other.
 */
#include "bench/AllocationCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/CircleGrid.h"
#include "engine/physics/CircleIntersection.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
// The field is 80 by 80, so 5000 circles make about 0.78 per unit of area. Changing the size or
// the count alone changes how crowded the grid is.
constexpr float FieldHalfSize = 40.0f;
constexpr int QueryCount = 1000;
constexpr float RayLength = 12.0f;
constexpr float OverlapRadius = 3.0f;
constexpr std::uint32_t AllLayers = 0xffffffffu;

void ReportAllocations(benchmark::State& state, std::uint64_t before, const char* counter)
{
    // An assignment evaluates its right side first, so the allocations are read before the
    // counter's own entry is created. The floor of one iteration avoids dividing by zero.
    state.counters[counter] = static_cast<double>(Bench::AllocationCounter::Count() - before) /
                              static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

struct Query {
    Vector2 origin;
    Vector2 direction;
};

std::vector<CircleGrid::Circle> Field()
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-FieldHalfSize, FieldHalfSize);
    std::uniform_real_distribution<float> size(0.3f, 0.6f);
    std::vector<CircleGrid::Circle> circles;
    for (int i = 0; i < CircleCount; ++i) {
        // Circles take the layer bits 1, 2, 4 and 8 in turn. The queries pass AllLayers, which
        // filters none of them out, so the plain loops can ignore layers and still do the same
        // work.
        circles.push_back({{place(random), place(random)}, size(random), 1u << (i % 4)});
    }
    return circles;
}

std::vector<Query> Queries()
{
    // A seed other than the field's, so that the origins do not repeat the circles' random
    // sequence. The directions have unit length, which lets a distance along the ray be compared
    // with RayLength.
    std::mt19937 random(12);
    std::uniform_real_distribution<float> place(-FieldHalfSize, FieldHalfSize);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::vector<Query> queries;
    for (int i = 0; i < QueryCount; ++i) {
        const float turn = angle(random);
        queries.push_back({{place(random), place(random)}, {std::cos(turn), std::sin(turn)}});
    }
    return queries;
}

// One frame's queries per iteration.
template <class Run>
void TimeQueries(benchmark::State& state, Run&& run)
{
    const auto queries = Queries();
    // Read after the queries are made, so that their own array is not counted.
    const std::uint64_t allocations = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        for (const Query& query : queries) {
            run(query);
        }
    }
    ReportAllocations(state, allocations, "allocs_per_frame");
    // Counts single queries as items, so the reported rate is queries per second although the time
    // is per frame of 1000.
    state.SetItemsProcessed(state.iterations() * QueryCount);
}

void BM_RaycastAllCircles(benchmark::State& state)
{
    const auto circles = Field();
    TimeQueries(state, [&circles](const Query& query) {
        std::optional<float> best;
        std::uint32_t bestIndex = 0;
        for (std::uint32_t i = 0; i < circles.size(); ++i) {
            const auto along =
                Engine::RayCircleDistance(query.origin, query.direction, circles[i].Centre, circles[i].Radius);
            // The first hit within reach is taken as it is; after that the strict comparison keeps
            // the lower index when two circles are equally near.
            if (along && *along <= RayLength && (!best || *along < *best)) {
                best = along;
                bestIndex = i;
            }
        }
        benchmark::DoNotOptimize(bestIndex);
    });
}
BENCHMARK(BM_RaycastAllCircles)->Unit(benchmark::kMicrosecond);

void BM_RaycastGrid(benchmark::State& state)
{
    CircleGrid grid;
    grid.Build(Field());
    TimeQueries(state, [&grid](const Query& query) {
        benchmark::DoNotOptimize(grid.Raycast(query.origin, query.direction, RayLength, AllLayers));
    });
}
BENCHMARK(BM_RaycastGrid)->Unit(benchmark::kMicrosecond);

void BM_OverlapAllCircles(benchmark::State& state)
{
    const auto circles = Field();
    // Shared by all queries: clear() keeps the capacity, so allocation stops once the list has
    // held its largest result.
    std::vector<std::uint32_t> found;
    TimeQueries(state, [&](const Query& query) {
        found.clear();
        for (std::uint32_t i = 0; i < circles.size(); ++i) {
            if (Engine::CirclesOverlap(query.origin, OverlapRadius, circles[i].Centre, circles[i].Radius)) {
                found.push_back(i);
            }
        }
        benchmark::DoNotOptimize(found.data());
    });
}
BENCHMARK(BM_OverlapAllCircles)->Unit(benchmark::kMicrosecond);

void BM_OverlapGrid(benchmark::State& state)
{
    CircleGrid grid;
    grid.Build(Field());
    std::vector<std::uint32_t> found;
    TimeQueries(state, [&](const Query& query) {
        found.clear();
        grid.Overlap(query.origin, OverlapRadius, AllLayers, [&found](std::uint32_t i) { found.push_back(i); });
        benchmark::DoNotOptimize(found.data());
    });
}
BENCHMARK(BM_OverlapGrid)->Unit(benchmark::kMicrosecond);

// The baseline of a rebuild: reading every circle into a contiguous array, as any query structure must.
void BM_CopyCircles(benchmark::State& state)
{
    const auto circles = Field();
    std::vector<CircleGrid::Circle> copy;
    for (auto _ : state) {
        // After the first iteration the copy has its full capacity, so the time is that of copying
        // and not of allocating.
        copy.assign(circles.begin(), circles.end());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_CopyCircles)->Unit(benchmark::kMicrosecond);

void BM_BuildGrid(benchmark::State& state)
{
    const auto circles = Field();
    CircleGrid grid;
    for (auto _ : state) {
        grid.Build(circles);
        benchmark::DoNotOptimize(grid.Count());
    }
}
BENCHMARK(BM_BuildGrid)->Unit(benchmark::kMicrosecond);

// The field as fighters with colliders.
struct ColliderField {
    // Declared first because the physics member is installed into it during member initialisation.
    // The collider pointers do not own anything: the components belong to their game objects.
    Engine::Runtime runtime;
    std::vector<Engine::CircleCollider*> colliders;
    Engine::Physics2D& physics = Engine::Physics2D::Install(runtime);

    ColliderField()
    {
        for (const auto& circle : Field()) {
            auto& object = Engine::GameObject::Create("Fighter");
            object.GetTransform().SetPosition(circle.Centre);
            auto& collider = object.AddComponent<Engine::CircleCollider>();
            collider.Radius = circle.Radius;
            colliders.push_back(&collider);
        }
        // No frame is stepped here, so the index is built by hand, once every collider has its
        // position and radius.
        physics.Rebuild();
    }
};

void BM_Physics2DRaycast(benchmark::State& state)
{
    ColliderField field;
    TimeQueries(state, [&field](const Query& query) {
        benchmark::DoNotOptimize(field.physics.Raycast(query.origin, query.direction, RayLength, AllLayers));
    });
}
BENCHMARK(BM_Physics2DRaycast)->Unit(benchmark::kMicrosecond);

void BM_Physics2DOverlap(benchmark::State& state)
{
    ColliderField field;
    std::vector<Engine::CircleCollider*> found;
    // Grows the list before allocations are counted, with a far larger result than the timed
    // queries give: a radius of 40 covers about 79 percent of the field, a radius of 3 less than 1
    // percent.
    field.physics.OverlapCircle({}, FieldHalfSize, AllLayers, found);
    TimeQueries(state, [&](const Query& query) {
        field.physics.OverlapCircle(query.origin, OverlapRadius, AllLayers, found);
        benchmark::DoNotOptimize(found.data());
    });
}
BENCHMARK(BM_Physics2DOverlap)->Unit(benchmark::kMicrosecond);

// The frame's rebuild from live colliders: world positions read from the transforms, then the grid.
void BM_RebuildFromColliders(benchmark::State& state)
{
    ColliderField field;
    const std::uint64_t allocations = Bench::AllocationCounter::Count();
    for (auto _ : state) {
        field.physics.Rebuild();
    }
    ReportAllocations(state, allocations, "allocs_per_rebuild");
}
BENCHMARK(BM_RebuildFromColliders)->Unit(benchmark::kMicrosecond);

// Its baseline: the same world positions read into a contiguous array.
void BM_ReadColliderPositions(benchmark::State& state)
{
    ColliderField field;
    const auto& colliders = field.colliders;
    // Sized ahead, so that the timed loop only reads the colliders and writes the array.
    std::vector<CircleGrid::Circle> circles(colliders.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            circles[i] = {colliders[i]->GetTransform().Position().XY(), colliders[i]->Radius, 1};
        }
        benchmark::DoNotOptimize(circles.data());
    }
}
BENCHMARK(BM_ReadColliderPositions)->Unit(benchmark::kMicrosecond);

}
