/*
 * Checks the boss level table against worked values: reward, difficulty multiplier, capacity,
 * escort counts and the offsets of unit layouts. The row tests pass the capacity of the row they
 * looked up straight into the escort split, so a wrong capacity shows in the unit counts as well.
 * The layout tests have a vector filled and compare it unit by unit, in order. The calls are
 * static, so no scene has to be set up first.
 */
#include "game/systems/BossLevelTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace GameTests {
namespace {

using Systems::BossLevelTable;
using Engine::Vector2;
using Formation = Systems::UnitData::FormationType;

// The escort weights the main scene gives the boss levels: pawn 1, archer 2, catapult 6.
constexpr int PawnWeight = 1;
constexpr int ArcherWeight = 2;
constexpr int CatapultWeight = 6;

struct BossRowCase {
    std::string name;
    int level;
    int reward;
    float multiplier;
    int capacity;
    BossLevelTable::EscortCounts escort;
};

class BossRowTest : public ::testing::TestWithParam<BossRowCase> {};

TEST_P(BossRowTest, RewardScalingCapacityAndEscort)
{
    const BossRowCase& c = GetParam();
    // Rows count from zero and levels from one, so level 1 reads row 0, while Escort takes the
    // level itself.
    const BossLevelTable::Row row = BossLevelTable::RowAt(c.level - 1);
    EXPECT_EQ(row.rewardAmount, c.reward);
    EXPECT_FLOAT_EQ(row.difficultyMultiplier, c.multiplier);
    EXPECT_EQ(row.totalCapacity, c.capacity);
    const auto escort = BossLevelTable::Escort(row.totalCapacity, c.level, PawnWeight, ArcherWeight, CatapultWeight);
    EXPECT_EQ(escort.pawns, c.escort.pawns);
    EXPECT_EQ(escort.archersLeft, c.escort.archersLeft);
    EXPECT_EQ(escort.archersRight, c.escort.archersRight);
    EXPECT_EQ(escort.catapults, c.escort.catapults);
}

// An odd archer goes to the right: at level 2, 22 - 12 pawns leaves 10, which buys five archers,
// split 2 and 3. At level 50 the escort costs 30 + 20 × 2 + 8 × 6 = 118, the whole capacity; level
// 100 has 200 to spend but gets the same units.
INSTANTIATE_TEST_SUITE_P(
    Levels, BossRowTest,
    ::testing::Values(
        // a = 22: up to 11 pawns; 9 capacity left buys 4 archers and no catapult.
        BossRowCase{"Level1", 1, 500, 1.0f, 20, {11, 2, 2, 0}},
        BossRowCase{"Level2", 2, 550, 1.1f, 22, {12, 2, 3, 0}},
        BossRowCase{"Level50", 50, 2950, 5.0f, 118, {30, 10, 10, 8}},
        BossRowCase{"Level100", 100, 5450, 5.0f, 200, {30, 10, 10, 8}}),
    [](const auto& info) { return info.param.name; });

TEST(BossLevelTableTest, MultiplierAndCapacityStopAtTheirCaps)
{
    // Row 40 is level 41: the multiplier is already at 5.0 while the capacity is still on its way
    // to 200.
    EXPECT_FLOAT_EQ(BossLevelTable::RowAt(40).difficultyMultiplier, 5.0f);
    EXPECT_EQ(BossLevelTable::RowAt(40).totalCapacity, 100);
    EXPECT_EQ(BossLevelTable::RowAt(90).totalCapacity, 200);
}

TEST(BossLevelTableTest, WeightOfZeroOrLessGivesNoUnitOfThatKind)
{
    // Three catapults cost 18 of the 20, so here the capacity sets the limit and not the
    // allowance.
    const auto escort = BossLevelTable::Escort(20, 1, 0, -2, 6);
    EXPECT_EQ(escort.pawns, 0);
    EXPECT_EQ(escort.archersLeft + escort.archersRight, 0);
    // The capacity is left whole for the catapults, up to their allowance of a ÷ 5 = 4.
    EXPECT_EQ(escort.catapults, 3);
}

struct LayoutCase {
    std::string name;
    Formation formation;
    int count;
    std::vector<Vector2> offsets;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, PlacesEachUnitAroundTheCentre)
{
    std::vector<Vector2> offsets;
    BossLevelTable::LayoutOffsets(GetParam().formation, GetParam().count, offsets);
    // This check is fatal because the loop indexes both vectors with the same i.
    ASSERT_EQ(offsets.size(), GetParam().offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_FLOAT_EQ(offsets[i].x, GetParam().offsets[i].x) << "unit " << i;
        EXPECT_FLOAT_EQ(offsets[i].y, GetParam().offsets[i].y) << "unit " << i;
    }
}

// An unfinished last row fills from the left and is not centred: the third unit of the square
// stays at x = -0.375, and the fourth of the triangle starts its row at -0.5.
INSTANTIATE_TEST_SUITE_P(
    Formations, LayoutTest,
    ::testing::Values(
        LayoutCase{"SquareOfThree", Formation::Square, 3, {{-0.375f, -0.25f}, {0.375f, -0.25f}, {-0.375f, 0.25f}}},
        LayoutCase{"TriangleOfFour", Formation::Triangle, 4, {{0.0f, 0.0f}, {-0.25f, 0.5f}, {0.25f, 0.5f}, {-0.5f, 1.0f}}},
        LayoutCase{"LineOfThree", Formation::Line, 3, {{-0.75f, 0.0f}, {0.0f, 0.0f}, {0.75f, 0.0f}}},
        LayoutCase{"NoUnits", Formation::Square, 0, {}}),
    [](const auto& info) { return info.param.name; });

TEST(BossLevelTableTest, UnknownLayoutIsAnOutOfRangeError)
{
    std::vector<Vector2> offsets;
    try {
        BossLevelTable::LayoutOffsets(static_cast<Formation>(3), 2, offsets);
        FAIL() << "no error for layout 3";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "formationType");
    }
}

}
}
