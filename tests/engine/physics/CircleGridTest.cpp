/*
 * Compares a grid of circles with plain loops that test each circle in turn, using the same ray
 * and overlap functions as the reference. Scenes come from a table and a fixed seed; the circles
 * go into the grid once, then 400 rays and 400 overlaps run through both sides and must agree
 * exactly. A second test checks that building again undoes an exclusion, and that circles with
 * unusable bounds stay out of the results.
 */
#include "engine/physics/CircleGrid.h"
#include "engine/physics/CircleIntersection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Engine::CircleGrid;
using Engine::Vector2;

constexpr float Far = std::numeric_limits<float>::infinity();

// Reference for the ray query. The direction must have a unit vector, because the optional is
// dereferenced unchecked; the cosine and sine pairs passed in meet that.
std::optional<CircleGrid::Hit> BruteRaycast(const std::vector<CircleGrid::Circle>& circles, Vector2 origin,
                                            Vector2 direction, float distance, std::uint32_t mask)
{
    const Vector2 unit = *Engine::UnitDirection(direction);
    std::optional<CircleGrid::Hit> best;
    for (std::uint32_t i = 0; i < circles.size(); ++i) {
        if ((circles[i].Layers & mask) == 0) {
            continue;
        }
        const auto along = Engine::RayCircleDistance(origin, unit, circles[i].Centre, circles[i].Radius);
        // The strict comparison settles ties: copies at indices 5 and 6 give the same distance, 5
        // is visited first and 6 cannot replace it.
        if (along && *along <= distance && (!best || *along < best->Distance)) {
            best = CircleGrid::Hit{i, origin + unit * *along, *along};
        }
    }
    return best;
}

// Reference for the overlap query. Indices come out in ascending order, so the grid's results must
// be sorted before the two are compared.
std::vector<std::uint32_t> BruteOverlap(const std::vector<CircleGrid::Circle>& circles, Vector2 centre, float radius,
                                        std::uint32_t mask)
{
    std::vector<std::uint32_t> found;
    for (std::uint32_t i = 0; i < circles.size(); ++i) {
        if ((circles[i].Layers & mask) != 0 &&
            Engine::CirclesOverlap(centre, radius, circles[i].Centre, circles[i].Radius)) {
            found.push_back(i);
        }
    }
    return found;
}

struct SceneCase {
    const char* name;
    int circles;
    float area;
    float minRadius;
    float maxRadius;
    // Every n-th circle is a copy of the one before (ties), and every m-th one is huge (the short list).
    int copyEvery;
    // Zero switches either rule off. Copying wins over size: with 9 and 50, circle 350 is a copy
    // (350 % 9 is 8), so circles 0, 50 and so on up to 300 are the huge ones.
    int hugeEvery;
};

// GoogleTest finds this by argument-dependent lookup and prints the scene's name in place of the
// raw bytes of the struct.
void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.name; }

const SceneCase SceneCases[] = {
    {"Crowd", 600, 40, 0.2f, 0.6f, 7, 0},
    {"MixedSizesWithHugeOnes", 400, 60, 0.1f, 3.0f, 9, 50},
    {"SparseOverAWideField", 100, 5000, 0.5f, 1.0f, 0, 0},
    {"Points", 300, 20, 0.0f, 0.0f, 5, 0},
    {"OneCircle", 1, 1, 1.0f, 1.0f, 0, 0},
};

class CircleGridTest : public testing::TestWithParam<SceneCase> {};

// The grid must give exactly what testing every circle gives, ties to the lowest index included.
TEST_P(CircleGridTest, AgreesWithTestingEveryCircle)
{
    const SceneCase& scene = GetParam();
    // The fixed seed repeats the same engine output on each run. Adding, removing or reordering
    // draws below changes the scenes and queries that follow.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-scene.area, scene.area);
    std::uniform_real_distribution<float> size(scene.minRadius, scene.maxRadius);
    std::uniform_int_distribution<int> layer(0, 3);
    std::vector<CircleGrid::Circle> circles;
    for (int i = 0; i < scene.circles; ++i) {
        // The copy falls on the last index of each group, so with 7 the first is circle 6. A value
        // of 1 would ask for a copy at index 0, where the vector is still empty.
        if (scene.copyEvery > 0 && i % scene.copyEvery == scene.copyEvery - 1) {
            circles.push_back(circles.back());
            continue;
        }
        const float radius = scene.hugeEvery > 0 && i % scene.hugeEvery == 0 ? scene.area / 2 : size(random);
        // Layers are single bits: 1, 2, 4 or 8. The query masks from 1 to 15 cover each non-empty
        // combination of them.
        circles.push_back({{place(random), place(random)}, radius, 1u << layer(random)});
    }
    CircleGrid grid;
    grid.Build(circles);

    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::uniform_real_distribution<float> length(0.0f, scene.area);
    std::uniform_int_distribution<std::uint32_t> mask(1, 15);
    for (int query = 0; query < 400; ++query) {
        // The factor puts some origins outside the field: with an area of 40 the circle centres
        // lie within 40 of zero, the origins within 60.
        const Vector2 origin{place(random) * 1.5f, place(random) * 1.5f};
        const float turn = angle(random);
        const Vector2 direction{std::cos(turn), std::sin(turn)};
        const float distance = query % 3 == 0 ? Far : length(random);
        const std::uint32_t layers = query % 4 == 0 ? 0xffffffffu : mask(random);

        const auto expected = BruteRaycast(circles, origin, direction, distance, layers);
        const auto actual = grid.Raycast(origin, direction, distance, layers);
        // Must be an assertion that ends the test, since the lines below dereference the grid's
        // result whenever the reference has a hit.
        ASSERT_EQ(actual.has_value(), expected.has_value()) << "ray " << query;
        if (expected) {
            EXPECT_EQ(actual->Index, expected->Index) << "ray " << query;
            // Exact float equality is intended: the grid has to arrive at the same bits as the
            // reference, not just a close value.
            EXPECT_EQ(actual->Distance, expected->Distance) << "ray " << query;
        }

        const float radius = length(random) / 4;
        std::vector<std::uint32_t> overlaps;
        grid.Overlap(origin, radius, layers, [&overlaps](std::uint32_t index) { overlaps.push_back(index); });
        // Sorting removes the visiting order but keeps duplicates, so an index reported twice
        // still fails the comparison.
        std::sort(overlaps.begin(), overlaps.end());
        EXPECT_EQ(overlaps, BruteOverlap(circles, origin, radius, layers)) << "overlap " << query;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CircleGridTest, testing::ValuesIn(SceneCases),
                         [](const testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

TEST(CircleGridEdgeTest, RebuildingForgetsExcludedCirclesAndBrokenOnesAreNeverFound)
{
    // Just circle 0 is usable. The second has a NaN centre; the third lies on the ray's line, but
    // its right edge, 3e38 + 1e38, is beyond the largest float (about 3.4e38) and overflows to
    // infinity.
    std::vector<CircleGrid::Circle> circles = {
        {{0, 0}, 1, 1},
        {{std::numeric_limits<float>::quiet_NaN(), 0}, 1, 1},
        {{3e38f, 0}, 1e38f, 1},
    };
    CircleGrid grid;
    grid.Build(circles);
    grid.Exclude(0);
    // With circle 0 excluded, a hit here could come only from one of the two broken circles.
    EXPECT_FALSE(grid.Raycast({-5, 0}, {1, 0}, Far, 1).has_value());

    grid.Build(circles);
    const auto hit = grid.Raycast({-5, 0}, {1, 0}, Far, 1);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Index, 0u);
}

}
