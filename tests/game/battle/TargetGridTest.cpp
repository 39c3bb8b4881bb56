/*
 * Holds the target grid to the answers of a plain linear search, on random fields whose units move
 * between the searches. The grid is used in a fixed order: Reset with the number of slots, Set or
 * SetHole for each slot, then Build, after which Move and Nearest may alternate. The edge tests
 * cover an empty grid, one with nothing but holes and a search from far away.
 */
#include "game/battle/TargetGrid.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace GameTests {
namespace {

using Engine::Vector3;

// The rule the grid must match: the smallest squared distance in three dimensions, the earliest on a tie.
std::size_t NearestByRule(const std::vector<Vector3>& positions, const std::vector<bool>& holes, Vector3 from)
{
    std::size_t best = Battle::TargetGrid::NoTarget;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (holes[i]) {
            continue;
        }
        const float distance = (positions[i] - from).SqrMagnitude();
        // The strict comparison keeps the earlier index on a tie. The first slot that is not a
        // hole is taken whatever its distance, so the initial bestDistance of 0 is not compared
        // with anything.
        if (best == Battle::TargetGrid::NoTarget || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

struct GridCase {
    const char* name;
    std::size_t count;
    // Half the extent in x; y reaches twice as far. A value of 2.5 gives x from -2.5 to 2.5 and y
    // from -5 to 5.
    float halfWidth;
    // Positions on a lattice of this step, so that many distances tie; 0 for none.
    float lattice;
};

class TargetGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(TargetGridTest, ChoosesWhatTheLinearRuleChoosesWhileUnitsMove)
{
    const GridCase& c = GetParam();
    // A fixed seed, so that a failing query number can be run again.
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> coordinate(-c.halfWidth, c.halfWidth);
    std::uniform_real_distribution<float> height(-0.2f, 0.2f);
    std::uniform_real_distribution<float> step(-0.05f, 0.05f);
    auto draw = [&] {
        // Lattice fields stay flat, because random heights would break the ties they are there to
        // produce. With a step of 0.5 an x of 1.3 is rounded to 1.5.
        Vector3 p{coordinate(random), coordinate(random) * 2.0f, c.lattice > 0.0f ? 0.0f : height(random)};
        if (c.lattice > 0.0f) {
            p.x = std::round(p.x / c.lattice) * c.lattice;
            p.y = std::round(p.y / c.lattice) * c.lattice;
        }
        return p;
    };
    std::vector<Vector3> positions(c.count);
    std::vector<bool> holes(c.count, false);
    Battle::TargetGrid grid;
    grid.Reset(c.count);
    for (std::size_t i = 0; i < c.count; ++i) {
        positions[i] = draw();
        // Slots 3, 10, 17 and so on are holes, spread over the whole field.
        holes[i] = i % 7 == 3;
        if (holes[i]) {
            grid.SetHole(i);
        } else {
            grid.Set(i, positions[i]);
        }
    }
    grid.Build();
    for (int query = 0; query < 400; ++query) {
        // Units move one by one, as the battle loop moves them, between the searches.
        const std::size_t mover = static_cast<std::size_t>(query) % c.count;
        if (!holes[mover]) {
            positions[mover] += Vector3{step(random), step(random), 0.0f};
            grid.Move(mover, positions[mover]);
        }
        const Vector3 from = draw();
        ASSERT_EQ(grid.Nearest(from), NearestByRule(positions, holes, from)) << "query " << query;
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, TargetGridTest,
                         ::testing::Values(GridCase{"Small", 20, 3.0f, 0.0f}, GridCase{"RealBattle", 260, 2.5f, 0.0f},
                                           GridCase{"Ties", 400, 2.5f, 0.5f}, GridCase{"Wide", 2000, 25.0f, 0.0f},
                                           GridCase{"Clump", 2000, 0.5f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TargetGridEdgeTest, EmptyOrAllHolesGivesNoTarget)
{
    Battle::TargetGrid grid;
    grid.Reset(0);
    grid.Build();
    EXPECT_EQ(grid.Nearest({}), Battle::TargetGrid::NoTarget);
    // The same grid is used again, so Reset also has to work after an earlier Build.
    grid.Reset(50);
    for (std::size_t i = 0; i < 50; ++i) {
        grid.SetHole(i);
    }
    grid.Build();
    EXPECT_EQ(grid.Nearest({}), Battle::TargetGrid::NoTarget);
}

TEST(TargetGridEdgeTest, AQueryFarOutsideTheGridStillFindsTheNearest)
{
    Battle::TargetGrid grid;
    grid.Reset(100);
    for (std::size_t i = 0; i < 100; ++i) {
        grid.Set(i, {static_cast<float>(i % 10) * 0.3f, static_cast<float>(i / 10) * 0.3f, 0.0f});
    }
    grid.Build();
    // Slot i stands in column i % 10 and row i / 10. The query lies far to the right and below, so
    // the nearest is the lower right corner, slot 9 at (2.7, 0).
    EXPECT_EQ(grid.Nearest({1000.0f, -1000.0f, 0.0f}), 9u);
}

}
}
