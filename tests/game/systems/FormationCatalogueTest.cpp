/*
 * Checks how a formation is picked for a level: a target weight follows from the level, the
 * heaviest weight that fits is looked up, and a random number chooses among the variants of that
 * weight. The catalogues are built from JSON text through the real reader, so the entries must
 * obey its rules. The random source is passed in as a function returning a fixed number, which
 * makes each choice repeatable. Selection can also change the level given to it, and the tests
 * check that value along with the formation.
 */
#include "game/systems/FormationCatalogue.h"
#include "game/systems/FormationReader.h"
#include "tests/game/systems/FormationFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace GameTests {
namespace {

using Systems::Formation;
using Systems::FormationCatalogue;

FormationCatalogue Catalogue(const std::vector<std::string>& entries)
{
    auto read = Systems::FormationReader::Read(FormationFixture::File(entries));
    // A skipped entry would leave the catalogue smaller than the test believes. The check is a
    // non-fatal one because a fatal one cannot be used in a function that returns a value.
    EXPECT_TRUE(read.Skipped.empty());
    FormationCatalogue catalogue;
    catalogue.Load(std::move(read.Formations));
    return catalogue;
}

// Weights 10, 15 and 20 with their variants (ids: weight x 10 + 1, 2, 3; no "all_2s" of weight 15).
FormationCatalogue SmallFixture()
{
    std::vector<std::string> entries;
    for (int weight : {10, 15, 20}) {
        // One archer counts 2, so weight - 2 pawns make up the rest: weight 10 is eight pawns and
        // an archer, in nine cells.
        entries.push_back(FormationFixture::Entry(weight * 10 + 1, "mixed", weight, [weight] {
            std::vector<int> cells(static_cast<std::size_t>(weight - 2), 1);
            cells.push_back(2);
            return cells;
        }()));
        entries.push_back(FormationFixture::Pawns(weight * 10 + 2, "all_1s", weight));
        // Archers alone can only add up to an even weight, which is why 15 has no such variant.
        if (weight % 2 == 0) {
            entries.push_back(FormationFixture::Entry(weight * 10 + 3, "all_2s", weight,
                                                      std::vector<int>(static_cast<std::size_t>(weight / 2), 2)));
        }
    }
    return Catalogue(entries);
}

// The half is cut off, not rounded: level 2 gives 15 + 1.5 = 16.5, so 16, and level 40 gives 15 +
// 39 × 1.5 = 73.5, so 73. The largest level must stop at the largest int instead of overflowing.
TEST(FormationCatalogueTest, TargetWeightGrowsByOneAndAHalfPerLevel)
{
    EXPECT_EQ(FormationCatalogue::TargetWeight(1), 15);
    EXPECT_EQ(FormationCatalogue::TargetWeight(2), 16);
    EXPECT_EQ(FormationCatalogue::TargetWeight(3), 18);
    EXPECT_EQ(FormationCatalogue::TargetWeight(10), 28);
    EXPECT_EQ(FormationCatalogue::TargetWeight(40), 73);
    EXPECT_EQ(FormationCatalogue::TargetWeight(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

struct WeightCase {
    int level;
    int chosenWeight;
    int levelAfter;
    bool warnsOfHalving;
};

class FormationWeightTest : public ::testing::TestWithParam<WeightCase> {};

// Where the heaviest weight is below the target the level is halved once and the target taken again:
// level 5 (target 21) against weights up to 20 plays weight 15, as the steps say.
TEST_P(FormationWeightTest, ChoosesTheHeaviestWeightNotAboveTheTarget)
{
    const WeightCase& c = GetParam();
    const FormationCatalogue catalogue = SmallFixture();
    TestSupport::LogCapture log;
    int level = c.level;
    // The level is passed as a variable because the call may halve it. A draw of 0 picks the mixed
    // variant, so only the weight differs between cases.
    const Formation* chosen = catalogue.SelectFormation(FormationCatalogue::TargetWeight(level), level, [] { return 0.0f; });
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->weight, c.chosenWeight);
    EXPECT_EQ(chosen->identifier, "mixed");
    EXPECT_EQ(level, c.levelAfter);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "Target weight exceeds maximum weight. Using the heaviest formation."),
              c.warnsOfHalving);
}

// Level 10 aims at 28, above 20, so it drops to level 5; the new target 21 is still above 20, and
// the heaviest is taken without another halving. Level 5 halves to 2, rounding down, and its
// target 16 leaves weight 15.
INSTANTIATE_TEST_SUITE_P(Levels, FormationWeightTest,
                         ::testing::Values(WeightCase{1, 15, 1, false}, WeightCase{2, 15, 2, false},
                                           WeightCase{3, 15, 3, false}, WeightCase{5, 15, 2, true},
                                           WeightCase{10, 20, 5, true}, WeightCase{40, 20, 20, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(FormationCatalogueTest, HalvesOnlyOnceThenTakesTheHeaviest)
{
    // Level 40 aims at 73, above 50, and is halved to 20, whose target is 15 + 19 × 1.5 = 43 after
    // cutting. Weight 50 is now too heavy, so 20 is the heaviest that fits.
    const FormationCatalogue catalogue = Catalogue({FormationFixture::Pawns(1, "mixed", 20), FormationFixture::Pawns(2, "mixed", 50)});
    int level = 40;
    const Formation* chosen = catalogue.SelectFormation(FormationCatalogue::TargetWeight(level), level, [] { return 0.5f; });
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(level, 20);
    EXPECT_EQ(chosen->weight, 20);
}

TEST(FormationCatalogueTest, TakesTheFirstFormationOfTheFileWhenNoWeightIsLightEnough)
{
    // Both weights are above 15. The answer follows file order and not weight: id 4 with weight 30
    // comes back although id 2 is lighter.
    const FormationCatalogue catalogue = Catalogue({FormationFixture::Pawns(4, "mixed", 30), FormationFixture::Pawns(2, "mixed", 20)});
    TestSupport::LogCapture log;
    int level = 1;
    const Formation* chosen = catalogue.SelectFormation(15, level, [] { return 0.0f; });
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->id, 4);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No suitable formation found. Using the lightest formation."));
}

TEST(FormationCatalogueTest, AnEmptyCatalogueChoosesNothing)
{
    FormationCatalogue catalogue;
    int level = 1;
    // Nothing to choose from is reported as a null pointer, so a caller has to check before using
    // the result.
    EXPECT_EQ(catalogue.SelectFormation(15, level, [] { return 0.0f; }), nullptr);
    EXPECT_EQ(catalogue.FindById(1), nullptr);
}

struct VariantCase {
    const char* name;
    std::vector<const char*> identifiers;
    float r;
    int chosenIndex;
};

// Variants are recognised by how the identifier ends, and the first match in file order wins:
// among x_all_2s, b_mixed, a_mixed and all_1s a draw of 0.1 means mixed and gives b_mixed, index
// 1. Without a mixed one, pawns and archers share 2 to 1, so the border lies at 2/3, between the
// draws 0.66 and 0.67. A draw of exactly 1 must still find a variant.
class FormationVariantTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(FormationVariantTest, DrawsAmongTheVariantsPresent)
{
    const VariantCase& c = GetParam();
    std::vector<Formation> bucket;
    for (const char* identifier : c.identifiers) {
        // The id is the entry's position in the list, so comparing ids tells which element was
        // chosen.
        bucket.push_back(Formation{static_cast<int>(bucket.size()), identifier, 1, {}});
    }
    EXPECT_EQ(FormationCatalogue::ChooseVariant(bucket, c.r).id, c.chosenIndex);
}

// With all three: mixed below 0.7, all_1s below 0.9, else all_2s. With one missing, the others share
// its chance in proportion (mixed and all_1s: 7/9 and 2/9).
INSTANTIATE_TEST_SUITE_P(
    Draws, FormationVariantTest,
    ::testing::Values(VariantCase{"AllMixedAtZero", {"mixed", "all_1s", "all_2s"}, 0.0f, 0},
                      VariantCase{"AllMixedJustBelow07", {"mixed", "all_1s", "all_2s"}, 0.6999f, 0},
                      VariantCase{"AllPawnsAt07", {"mixed", "all_1s", "all_2s"}, 0.7f, 1},
                      VariantCase{"AllPawnsJustBelow09", {"mixed", "all_1s", "all_2s"}, 0.8999f, 1},
                      VariantCase{"AllArchersAt09", {"mixed", "all_1s", "all_2s"}, 0.9f, 2},
                      VariantCase{"AllArchersAtOne", {"mixed", "all_1s", "all_2s"}, 1.0f, 2},
                      VariantCase{"ByEndingInFileOrder", {"x_all_2s", "b_mixed", "a_mixed", "all_1s"}, 0.1f, 1},
                      VariantCase{"NoArchersMixed", {"all_1s", "mixed"}, 0.77f, 1},
                      VariantCase{"NoArchersPawns", {"all_1s", "mixed"}, 0.78f, 0},
                      VariantCase{"NoArchersAtOne", {"all_1s", "mixed"}, 1.0f, 0},
                      VariantCase{"OnlyArchers", {"all_2s"}, 0.0f, 0},
                      VariantCase{"NoMixedPawns", {"all_2s", "all_1s"}, 0.66f, 1},
                      VariantCase{"NoMixedArchers", {"all_2s", "all_1s"}, 0.67f, 0},
                      VariantCase{"NoneTakesTheFirst", {"odd", "other"}, 0.0f, 0},
                      VariantCase{"NoneTakesTheFirstAtOne", {"odd", "other"}, 1.0f, 0}),
    [](const auto& info) { return info.param.name; });

}
}
