/*
 * Checks the grid behind the formation editor: painting and erasing single cells, changing all
 * occupied cells at once, and filling at random towards a target weight. Cells are addressed by
 * one index that runs row by row, 11 to a row, while Matrix gives the same cells as rows of type
 * numbers. The score must equal the sum of the cell weights after every operation tested. Random
 * fills take their generator from the caller, so a fixed seed makes a run repeatable.
 */
#include "game/levelcreator/FormationGrid.h"

#include <gtest/gtest.h>

namespace GameTests {
namespace {

using FormationTool::FormationGrid;
using FormationTool::SoldierType;

const std::vector<FormationGrid::Choice> AllTypes{
    {SoldierType::Pawn, 1}, {SoldierType::Arrow, 2}, {SoldierType::Catapult, 6}, {SoldierType::Boss, 10}};

TEST(FormationGridTest, PaintingKeepsTheScoreAsTheSumOfTheCells)
{
    FormationGrid grid;
    // The weight comes from the caller with each paint.
    grid.Paint(0, SoldierType::Catapult, 6);
    grid.Paint(12, SoldierType::Arrow, 2);
    EXPECT_EQ(grid.Score(), 8);
    // Repainting has to take off the old weight before adding the new one: 8 - 6 + 1 = 3.
    grid.Paint(0, SoldierType::Pawn, 1);
    EXPECT_EQ(grid.Score(), 3);
    grid.Erase(12);
    // Erasing a cell that is already empty must not subtract its former weight a second time.
    grid.Erase(12);
    EXPECT_EQ(grid.Score(), 1);
    EXPECT_EQ(grid.Matrix()[0][0], 1);
    // Index 12 is row 12 / 11 = 1 and column 12 % 11 = 1.
    EXPECT_EQ(grid.Matrix()[1][1], 0);
    grid.EraseAll();
    EXPECT_EQ(grid.Score(), 0);
    EXPECT_TRUE(grid.IsEmpty());
}

TEST(FormationGridTest, AllOfATypeTurnsOnlyOccupiedCellsAndRecounts)
{
    FormationGrid grid;
    grid.Paint(3, SoldierType::Catapult, 6);
    grid.Paint(109, SoldierType::Pawn, 1);
    grid.SetAllOccupied(SoldierType::Arrow, 2);
    EXPECT_EQ(grid.Score(), 4);
    EXPECT_EQ(grid.At(3).type, SoldierType::Arrow);
    EXPECT_EQ(grid.At(109).type, SoldierType::Arrow);
    EXPECT_EQ(grid.At(4).type, SoldierType::Empty);
    // Index 109 is the last cell: 9 * 11 + 10.
    EXPECT_EQ(grid.Matrix()[9][10], 2);
}

TEST(FormationGridTest, RandomFillRefusesWithoutTypesOrAPositiveTarget)
{
    FormationGrid::Generator rng(1);
    FormationGrid grid;
    grid.Paint(5, SoldierType::Pawn, 1);
    EXPECT_FALSE(grid.RandomFill(20, {}, rng));
    EXPECT_FALSE(grid.RandomFill(0, AllTypes, rng));
    EXPECT_FALSE(grid.RandomFill(-4, AllTypes, rng));
    // The pawn painted beforehand is still counted, so a refused fill leaves the grid as it was.
    EXPECT_EQ(grid.Score(), 1);
}

struct FillCase {
    int target;
    std::vector<FormationGrid::Choice> types;
};

class RandomFillTest : public ::testing::TestWithParam<FillCase> {};

// Each half holds at most half the target, the right half mirrors the left, the middle column stays
// empty, and the total never exceeds the target plus 2.
TEST_P(RandomFillTest, StaysWithinItsBounds)
{
    const FillCase& c = GetParam();
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        FormationGrid::Generator rng(seed);
        FormationGrid grid;
        // Puts a unit in the middle column of the first row. It has to be gone after the fill,
        // which shows that old contents are cleared and not just painted over.
        grid.Paint(FormationGrid::HALF_COLUMNS, SoldierType::Boss, 10);
        ASSERT_TRUE(grid.RandomFill(c.target, c.types, rng));
        int left = 0;
        int right = 0;
        for (int row = 0; row < FormationGrid::ROWS; ++row) {
            EXPECT_EQ(grid.At(row * 11 + 5).type, SoldierType::Empty) << "seed " << seed;
            for (int column = 0; column < FormationGrid::HALF_COLUMNS; ++column) {
                const auto& cell = grid.At(row * 11 + column);
                const auto& mirror = grid.At(row * 11 + 10 - column);
                EXPECT_EQ(cell.type, mirror.type) << "seed " << seed;
                left += cell.weight;
                right += mirror.weight;
            }
        }
        // Integer division makes the share of each half 15 for a target of 31. For a target of 1
        // it is 0, so the grid ends up empty although the fill reports success.
        EXPECT_LE(left, c.target / 2) << "seed " << seed;
        EXPECT_EQ(grid.Score(), left + right);
        EXPECT_LE(grid.Score(), c.target + 2) << "seed " << seed;
        EXPECT_EQ(grid.Score() % 2, 0);
    }
}

// The last two rows can't reach their share. Catapults alone stop at 12 of 15, as a third would
// make 18. With 110 pawns each half would need 55, but it has only 10 rows of 5 cells, so it stops
// at 50.
INSTANTIATE_TEST_SUITE_P(Targets, RandomFillTest,
                         ::testing::Values(FillCase{31, AllTypes}, FillCase{1, AllTypes}, FillCase{2, AllTypes},
                                           FillCase{100, AllTypes}, FillCase{700, AllTypes},
                                           FillCase{31, {{SoldierType::Catapult, 6}}},
                                           FillCase{110, {{SoldierType::Pawn, 1}}}),
                         [](const auto& info) {
                             // gtest needs unique names made of letters, digits and underscores.
                             // Two rows share the target 31, so the number of types is added to
                             // tell them apart.
                             return "Target" + std::to_string(info.param.target) + "With" +
                                    std::to_string(info.param.types.size()) + "Types";
                         });

TEST(FormationGridTest, RandomFillWithPawnsReachesHalfTheTargetOnEachSide)
{
    FormationGrid::Generator rng(7);
    FormationGrid grid;
    // A pawn weighs 1, so each half can reach 31 / 2 = 15 exactly, giving 30.
    ASSERT_TRUE(grid.RandomFill(31, {{SoldierType::Pawn, 1}}, rng));
    EXPECT_EQ(grid.Score(), 30);
}

TEST(FormationGridTest, TheSameSeedGivesTheSameFill)
{
    // Two generators are needed: a shared one would have moved on after the first fill and would
    // give the second grid other numbers.
    FormationGrid::Generator first(42);
    FormationGrid::Generator second(42);
    FormationGrid a;
    FormationGrid b;
    ASSERT_TRUE(a.RandomFill(60, AllTypes, first));
    ASSERT_TRUE(b.RandomFill(60, AllTypes, second));
    EXPECT_EQ(a.Matrix(), b.Matrix());
}

}
}
