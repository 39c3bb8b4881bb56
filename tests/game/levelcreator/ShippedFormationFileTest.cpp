/*
 * Checks the formation file in the content folder from two sides: the reader must accept all of
 * it, and the generator must rebuild the same text from the kept seed. Both tests load it through
 * ShippedText, while a last test sends other seeds through generator, writer and reader in memory.
 */
#include "engine/platform/DataFolder.h"
#include "engine/prefs/DurableFile.h"
#include "game/levelcreator/FormationSetGenerator.h"
#include "game/levelcreator/PatternFile.h"
#include "game/systems/FormationReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numeric>
#include <set>

namespace GameTests {
namespace {

std::string ShippedText()
{
    const auto read = Engine::DurableFile::Read(Engine::DataFolder::Path() / "content" / "levels" / "formations.json",
                                                FormationTool::PatternFile::MaxFileBytes);
    // A failed read marks the test but still returns the text, as ASSERT_EQ can't be used in a
    // function that returns a value.
    EXPECT_EQ(read.status, Engine::DurableFile::ReadStatus::Read);
    return read.text;
}

TEST(ShippedFormationFileTest, PassesEveryCheckAndCoversEveryWeight)
{
    const auto read = Systems::FormationReader::Read(ShippedText());
    EXPECT_TRUE(read.Error.empty()) << read.Error;
    EXPECT_TRUE(read.Skipped.empty()) << read.Skipped.front();
    std::map<int, std::set<std::string>> variants;
    int previousWeight = 0;
    for (std::size_t i = 0; i < read.Formations.size(); ++i) {
        const auto& formation = read.Formations[i];
        EXPECT_EQ(formation.id, static_cast<int>(i) + 1);
        // Equal weights may follow each other, but a weight never falls.
        EXPECT_GE(formation.weight, previousWeight);
        previousWeight = formation.weight;
        EXPECT_EQ(formation.identifier, FormationTool::PatternFile::MakeIdentifier(formation.Matrix));
        variants[formation.weight].insert(formation.identifier);
    }
    for (int weight = 15; weight <= 110; ++weight) {
        std::set<std::string> expected{"mixed", "all_1s"};
        if (weight % 2 == 0) {
            expected.insert("all_2s");
        }
        // A weight missing from the file yields an empty set here, so it fails as a mismatch.
        EXPECT_EQ(variants[weight], expected) << "weight " << weight;
    }
}

TEST(ShippedFormationFileTest, IsMadeAgainFromItsKeptSeed)
{
    const auto generated = FormationTool::FormationSetGenerator::Generate(FormationTool::FormationSetGenerator::ShippedSeed);
    ASSERT_TRUE(generated.error.empty()) << generated.error;
    EXPECT_EQ(FormationTool::PatternFile::Write(generated.patterns), ShippedText());
}

TEST(ShippedFormationFileTest, OtherSeedsMakeOtherFilesThatPassTheChecks)
{
    for (std::uint32_t seed : {1u, 2u, 99u}) {
        const auto generated = FormationTool::FormationSetGenerator::Generate(seed);
        ASSERT_TRUE(generated.error.empty()) << generated.error;
        const auto read = Systems::FormationReader::Read(FormationTool::PatternFile::Write(generated.patterns));
        EXPECT_TRUE(read.Skipped.empty()) << "seed " << seed;
        // The 96 weights from 15 to 110 have two variants each and the 48 even ones a third: 192 +
        // 48 = 240.
        EXPECT_EQ(read.Formations.size(), 240u) << "seed " << seed;
    }
}

}
}
