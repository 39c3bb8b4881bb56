/*
 * Checks the file that stores saved formations: how a pattern is named, ordered, written as JSON
 * and appended on disk. Appending combines the rest, since it reads the existing file, adds the
 * pattern in weight order with fresh ids and writes the result. A file that can't be read under
 * the given rules must stay untouched, so new patterns never replace old ones that failed to load.
 * The helpers build 10 by 11 matrices from just their first few cells.
 */
#include "game/levelcreator/PatternFile.h"
#include "game/systems/FormationReader.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace GameTests {
namespace {

using FormationTool::PatternFile;
using Systems::Formation;

// The list is indexed by cell value, so an empty cell weighs 0 and a cell of 3 weighs 6. Stored
// weights are checked against it when a file is read.
const Systems::FormationRules ToolRules{4, {0, 1, 2, 6, 10}};

// Fills row by row and leaves the rest empty: the twelfth value goes to row 1, column 0. At most
// 110 values fit.
std::vector<std::vector<int>> MatrixWith(std::vector<int> firstCells)
{
    std::vector<std::vector<int>> matrix(10, std::vector<int>(11, 0));
    for (std::size_t i = 0; i < firstCells.size(); ++i) {
        matrix[i / 11][i % 11] = firstCells[i];
    }
    return matrix;
}

// The id is left at 0 because adding a pattern renumbers the list. The weight isn't worked out
// from the cells, so a caller that has the file read back must pass one that matches them.
Formation Pattern(int weight, std::vector<int> cells, std::string identifier = "mixed")
{
    return Formation{0, std::move(identifier), weight, MatrixWith(std::move(cells))};
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(PatternFileTest, NamesTheKindsOfCellsAGridHolds)
{
    // Empty cells don't count as a kind: one kind of unit gives its own name, two or more give
    // mixed, and none gives empty.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{1, 1, 0, 1}, "all_1s"}, {{2}, "all_2s"}, {{0, 3, 3}, "all_3s"}, {{4}, "all_4s"},
        {{1, 2}, "mixed"},        {{3, 0, 0, 4}, "mixed"},   {{}, "empty"},
    };
    for (const auto& [cells, identifier] : cases) {
        EXPECT_EQ(PatternFile::MakeIdentifier(MatrixWith(cells)), identifier);
    }
}

TEST(PatternFileTest, OrdersByWeightKeepingTheOrderOfEqualWeightsAndRenumbers)
{
    std::vector<Formation> patterns;
    PatternFile::AddPattern(patterns, Pattern(30, {}, "first thirty"));
    PatternFile::AddPattern(patterns, Pattern(20, {}, "twenty"));
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].id, 1);
    EXPECT_EQ(patterns[0].weight, 20);
    EXPECT_EQ(patterns[1].id, 2);
    EXPECT_EQ(patterns[1].weight, 30);
    // An equal weight goes behind the one already there, so the second thirty gets id 4 after the
    // five has moved the others up.
    PatternFile::AddPattern(patterns, Pattern(30, {}, "second thirty"));
    PatternFile::AddPattern(patterns, Pattern(5, {}, "five"));
    std::vector<std::string> order;
    for (const Formation& pattern : patterns) {
        order.push_back(std::to_string(pattern.id) + " " + pattern.identifier);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"1 five", "2 twenty", "3 first thirty", "4 second thirty"}));
}

TEST(PatternFileTest, WritesEachMatrixRowOnOneLineInCamelCase)
{
    const std::string text = PatternFile::Write({Formation{1, "all_1s", 2, MatrixWith({1, 1})}});
    EXPECT_NE(text.find("\n      \"id\": 1,\n      \"identifier\": \"all_1s\",\n      \"weight\": 2,\n      \"matrix\": [\n"
                        "        [1,1,0,0,0,0,0,0,0,0,0],\n        [0,0,0,0,0,0,0,0,0,0,0],"),
              std::string::npos)
        << text;
    const auto read = Systems::FormationReader::Read(text);
    ASSERT_EQ(read.Formations.size(), 1u);
    EXPECT_EQ(read.Formations[0], (Formation{1, "all_1s", 2, MatrixWith({1, 1})}));
    // An empty list must still write the patterns key, because a file without it is refused when
    // appending.
    EXPECT_TRUE(Systems::FormationReader::Read(PatternFile::Write({})).HasPatterns);
}

TEST(PatternFileTest, AppendingCreatesTheFileThenAddsToIt)
{
    TestSupport::TempFolder folder;
    // The folder sub doesn't exist yet, so the first append has to create it along with the file.
    const auto path = folder.Path() / "sub" / PatternFile::FileName;
    // The weights must agree with the rules because the second append reads the first pattern
    // back: cells 3 and 4 give 6 + 10 = 16, and cells 1 and 2 give 1 + 2 = 3.
    ASSERT_TRUE(PatternFile::Append(path, Pattern(16, {3, 4}), ToolRules).ok);
    ASSERT_TRUE(PatternFile::Append(path, Pattern(3, {1, 2}), ToolRules).ok);
    const auto loaded = PatternFile::Read(path, ToolRules);
    ASSERT_TRUE(loaded.error.empty()) << loaded.error;
    ASSERT_EQ(loaded.patterns.size(), 2u);
    EXPECT_EQ(loaded.patterns[0].weight, 3);
    EXPECT_EQ(loaded.patterns[0].id, 1);
    EXPECT_EQ(loaded.patterns[1].weight, 16);
    EXPECT_EQ(loaded.patterns[1].Matrix[0][1], 4);
}

TEST(PatternFileTest, AFileItCannotUseIsLeftAsItIs)
{
    // Three ways to be unusable: JSON that is cut short, valid JSON without the patterns key, and
    // a pattern whose matrix has no rows to account for its weight of 99.
    const char* unusable[] = {
        "{\"patterns\": [",
        "{\"other\": []}",
        "{\"patterns\": [{\"id\": 1, \"identifier\": \"mixed\", \"weight\": 99, \"matrix\": []}]}",
    };
    for (const char* contents : unusable) {
        TestSupport::TempFolder folder;
        const auto path = folder.Path() / PatternFile::FileName;
        std::ofstream(path) << contents;
        const auto saved = PatternFile::Append(path, Pattern(1, {1}), ToolRules);
        EXPECT_FALSE(saved.ok);
        EXPECT_NE(saved.error.find("left as it is"), std::string::npos) << saved.error;
        EXPECT_EQ(ReadAll(path), contents);
        // Each case has its own folder, so one entry means that no temporary file was left beside
        // the original.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no stray file";
    }
}

}
}
