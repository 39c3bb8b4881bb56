/*
 * Checks how formation text is read: which entries are kept, which are skipped and why, and when
 * the whole file is unusable. A bad entry costs only itself and leaves a message in the skipped
 * list, while the file-level error stays empty as long as one formation remains. Messages are
 * matched by fragments, so their wording may change around the parts that name the entry and the
 * rule. The texts come from the fixture where the entry is well formed and are written by hand
 * where it has to be malformed.
 */
#include "game/systems/FormationReader.h"
#include "tests/game/systems/FormationFixture.h"

#include <gtest/gtest.h>

namespace GameTests {
namespace {

using Systems::FormationReader;

// The cells 1, 2 and 3 weigh 1 + 2 + 6 = 9, so entries using this matrix state weight 9 and fail
// only for the fault under test.
const std::string GoodMatrix = FormationFixture::Matrix({1, 2, 3});

// The entry is named by its position, "entry 2", as long as no usable id has been read, and by its
// id after that.
struct BadEntryCase {
    const char* name;
    std::string entry;
    const char* named;
    const char* rule;
};

class FormationReaderBadEntryTest : public ::testing::TestWithParam<BadEntryCase> {};

TEST_P(FormationReaderBadEntryTest, SkipsTheEntryNamingItsIdAndRule)
{
    const BadEntryCase& c = GetParam();
    // The good entry comes first, which makes the bad one number 2, gives the duplicate case an id
    // to clash with and shows that a neighbour survives.
    const auto result = FormationReader::Read(FormationFixture::File({FormationFixture::Pawns(1, "mixed", 3), c.entry}));
    ASSERT_EQ(result.Formations.size(), 1u);
    EXPECT_EQ(result.Formations[0].id, 1);
    EXPECT_TRUE(result.Error.empty());
    ASSERT_EQ(result.Skipped.size(), 1u);
    EXPECT_NE(result.Skipped[0].find(c.named), std::string::npos) << result.Skipped[0];
    EXPECT_NE(result.Skipped[0].find(c.rule), std::string::npos) << result.Skipped[0];
}

// Several cases depend on which rule is tested first. The cells 4 and -1 come with weight 0, yet
// the cell value is what gets reported, so the cells are checked before the sum. The empty
// formation states weight 0, which matches its sum, so only the missing enemy is wrong. The id
// 4294967296 is 2 to the power 32, too large for a 32-bit int. In the fractional cell, replace(2,
// 1, ...) hits the first cell because the text starts with two brackets.
INSTANTIATE_TEST_SUITE_P(
    Rules, FormationReaderBadEntryTest,
    ::testing::Values(
        BadEntryCase{"NotAnObject", "[1,2]", "entry 2", "not an object"},
        BadEntryCase{"NoId", R"({"identifier":"mixed","weight":9,"matrix":)" + GoodMatrix + "}", "entry 2", "\"id\""},
        BadEntryCase{"FractionalId", R"({"id":2.5,"identifier":"mixed","weight":9,"matrix":)" + GoodMatrix + "}",
                     "entry 2", "\"id\""},
        BadEntryCase{"IdTooLarge", R"({"id":4294967296,"identifier":"mixed","weight":9,"matrix":)" + GoodMatrix + "}",
                     "entry 2", "\"id\""},
        BadEntryCase{"DuplicateId", FormationFixture::Pawns(1, "all_1s", 2), "id 1", "not unique"},
        BadEntryCase{"IdentifierNotText", R"({"id":2,"identifier":5,"weight":9,"matrix":)" + GoodMatrix + "}", "id 2",
                     "\"identifier\""},
        BadEntryCase{"WeightNotWhole", R"({"id":2,"identifier":"mixed","weight":"9","matrix":)" + GoodMatrix + "}",
                     "id 2", "\"weight\""},
        BadEntryCase{"NineRows", R"({"id":2,"identifier":"mixed","weight":0,"matrix":[[0,0,0,0,0,0,0,0,0,0,1]]})", "id 2",
                     "10 rows of 11"},
        BadEntryCase{"ShortRow",
                     R"({"id":2,"identifier":"mixed","weight":1,"matrix":[[1],[],[],[],[],[],[],[],[],[]]})",
                     "id 2", "10 rows of 11"},
        BadEntryCase{"CellNotWhole",
                     R"({"id":2,"identifier":"mixed","weight":1,"matrix":)" + FormationFixture::Matrix({1}).replace(2, 1, "1.5") + "}",
                     "id 2", "10 rows of 11"},
        BadEntryCase{"BossCell", FormationFixture::Entry(2, "mixed", 0, {1, 4}), "id 2", "cell value 4"},
        BadEntryCase{"NegativeCell", FormationFixture::Entry(2, "mixed", 0, {-1}), "id 2", "cell value -1"},
        BadEntryCase{"NoEnemy", FormationFixture::Entry(2, "empty", 0, {}), "id 2", "no enemy"},
        BadEntryCase{"WeightNotTheSum", FormationFixture::Entry(2, "mixed", 8, {1, 2, 3}), "id 2", "not the cells' sum 9"},
        BadEntryCase{"TwiceTheSameName",
                     R"({"id":2,"ID":3,"identifier":"mixed","weight":9,"matrix":)" + GoodMatrix + "}", "entry 2",
                     "more than once"}),
    [](const auto& info) { return info.param.name; });

// Ignoring case is also why "id" and "ID" in one entry count as the same name given twice.
TEST(FormationReaderTest, MatchesPropertyNamesWithoutRegardToCase)
{
    const auto result = FormationReader::Read(
        R"({"PATTERNS":[{"Id":7,"IDENTIFIER":"all_2s","Weight":4,"MATRIX":)" + FormationFixture::Matrix({2, 2}) + "}]}");
    ASSERT_EQ(result.Formations.size(), 1u);
    const auto& formation = result.Formations[0];
    EXPECT_EQ(formation.id, 7);
    EXPECT_EQ(formation.identifier, "all_2s");
    EXPECT_EQ(formation.weight, 4);
    EXPECT_EQ(formation.Matrix[0][0], 2);
    EXPECT_EQ(formation.Matrix[0][1], 2);
    // The last of the 110 cells, row 9 and column 10, shows that the matrix is filled to its end.
    EXPECT_EQ(formation.Matrix[9][10], 0);
}

TEST(FormationReaderTest, KeepsTheFileOrder)
{
    // Neither the ids 3, 1, 2 nor the weights 5, 2, 9 are sorted, so sorting by either would fail
    // here. The order matters to the catalogue, which falls back to the first formation of the
    // file.
    const auto result = FormationReader::Read(FormationFixture::File(
        {FormationFixture::Pawns(3, "mixed", 5), FormationFixture::Pawns(1, "mixed", 2), FormationFixture::Pawns(2, "a", 9)}));
    ASSERT_EQ(result.Formations.size(), 3u);
    EXPECT_EQ(result.Formations[0].id, 3);
    EXPECT_EQ(result.Formations[1].id, 1);
    EXPECT_EQ(result.Formations[2].id, 2);
}

struct UnusableFileCase {
    const char* name;
    const char* text;
    const char* error;
    // True once a "patterns" list was found, even an empty one, so a file of the wrong shape can
    // be told from one whose list yields nothing.
    bool hasPatterns;
};

class FormationReaderUnusableFileTest : public ::testing::TestWithParam<UnusableFileCase> {};

TEST_P(FormationReaderUnusableFileTest, ReportsTheFileAsUnusable)
{
    const UnusableFileCase& c = GetParam();
    const auto result = FormationReader::Read(c.text);
    EXPECT_TRUE(result.Formations.empty());
    EXPECT_NE(result.Error.find(c.error), std::string::npos) << result.Error;
    EXPECT_EQ(result.HasPatterns, c.hasPatterns);
}

// The cases go from text that does not parse, through valid JSON without a "patterns" list, to a
// list with no usable entry. A "patterns" that is an object counts as missing.
INSTANTIATE_TEST_SUITE_P(Files, FormationReaderUnusableFileTest,
                         ::testing::Values(UnusableFileCase{"Empty", "", "not valid JSON", false},
                                           UnusableFileCase{"Truncated", "{\"patterns\":[", "not valid JSON", false},
                                           UnusableFileCase{"NotAnObject", "[]", "no \"patterns\"", false},
                                           UnusableFileCase{"NoPatterns", "{\"formations\":[]}", "no \"patterns\"", false},
                                           UnusableFileCase{"PatternsNotAList", "{\"patterns\":{}}", "no \"patterns\"", false},
                                           UnusableFileCase{"NoEntry", "{\"patterns\":[]}", "no usable formation", true},
                                           UnusableFileCase{"OnlyBadEntries", "{\"patterns\":[1,2]}", "no usable formation", true}),
                         [](const auto& info) { return info.param.name; });

}
}
