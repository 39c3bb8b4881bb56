/*
 * Runs the unit placer on JSON pattern files and checks what it puts in the scene. Place builds a
 * placer with a marker prefab, steps one frame and collects the markers. Refused files must yield
 * no copies and a log entry of the right level, while a good file must yield pawns at exact
 * positions from its fourth pattern.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/testtools/UnitPlacer.h"
#include "tests/game/systems/FormationFixture.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace GameTests {
namespace {

// Carries no data; it only lets the search find the copies made from the prefab.
class PlacedMarker : public Engine::Component {};

class UnitPlacerTest : public ::testing::Test {
protected:
    // Runs the placer's start on the file and returns the copies it made.
    std::vector<PlacedMarker*> Place(const std::optional<std::string>& file)
    {
        auto& placer = Engine::GameObject::Create("Unit Placer").AddComponent<TestTools::UnitPlacer>();
        // The fields are filled before the step, since the placer's start reads them during that
        // frame.
        placer.jsonFile = file;
        placer.unitPrefab = std::make_shared<Engine::Prefab>(
            Engine::Prefab{"Placed", [](Engine::GameObject& object) { object.AddComponent<PlacedMarker>(); }});
        world.Step();
        return world.Runtime().FindObjectsByType<PlacedMarker>();
    }

    TestSupport::GameWorld world;
    TestSupport::LogCapture log;
};

// Builds a file of patterns with ids from 1 to count. Three of them fall one short of the fourth,
// which the placer lays out.
std::string Patterns(int count)
{
    std::vector<std::string> entries;
    for (int id = 1; id <= count; ++id) {
        entries.push_back(FormationFixture::Pawns(id, "all_1s", id));
    }
    return FormationFixture::File(entries);
}

struct RefusalCase {
    const char* name;
    // Empty stands for a placer with no file assigned, which is a different case from a file with
    // bad text.
    std::optional<std::string> file;
    Engine::LogLevel level;
    const char* message;
};

class UnitPlacerRefusalTest : public UnitPlacerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(UnitPlacerRefusalTest, ReportsAndPlacesNothing)
{
    const RefusalCase& c = GetParam();
    EXPECT_TRUE(Place(c.file).empty());
    EXPECT_TRUE(log.Contains(c.level, c.message)) << c.message;
}

// A list whose only pattern is unusable gives the same warning as an empty list.
INSTANTIATE_TEST_SUITE_P(
    Files, UnitPlacerRefusalTest,
    ::testing::Values(RefusalCase{"NoFile", std::nullopt, Engine::LogLevel::Error, "JSON dosyası atanmamış!"},
                      RefusalCase{"NotJson", "{", Engine::LogLevel::Error, "not valid JSON"},
                      RefusalCase{"NoPattern", "{\"patterns\":[]}", Engine::LogLevel::Warning, "JSON dosyasında pattern bulunamadı!"},
                      RefusalCase{"NoUsablePattern", FormationFixture::File({FormationFixture::Entry(1, "x", 3, {4})}),
                                  Engine::LogLevel::Warning, "JSON dosyasında pattern bulunamadı!"},
                      RefusalCase{"ThreePatterns", Patterns(3), Engine::LogLevel::Warning, "holds 3 usable patterns"}),
    [](const auto& info) { return info.param.name; });

TEST_F(UnitPlacerTest, LaysOutThePawnsOfTheFourthPatternCentredInTheArea)
{
    // Fourth pattern: pawns at row 0 column 0 and row 9 column 10, an archer and a catapult that place nothing.
    std::vector<int> cells(110, 0);
    // Cells run row by row, 11 to a row, so index 109 is 9 * 11 + 10: row 9, column 10. Of the
    // values used here only 1 yields a copy.
    cells[0] = 1;
    cells[1] = 2;
    cells[2] = 3;
    cells[109] = 1;
    const std::string file = FormationFixture::File({FormationFixture::Pawns(1, "a", 5), FormationFixture::Pawns(2, "b", 6),
                                                     FormationFixture::Pawns(3, "c", 7), FormationFixture::Entry(4, "d", 10, cells),
                                                     FormationFixture::Pawns(5, "e", 9)});
    const auto placed = Place(file);
    ASSERT_EQ(placed.size(), 2u);
    // Cells of 10/11 units; the grid is 10/11 x 10 units tall, so it is centred vertically.
    const float cell = 10.0f / 11.0f;
    // Ten rows take about 9.09 of the 10 units, so half the remainder, 0.45, is left above and top
    // is about 4.55. The cell centres then lie at about (-4.55, 4.09) and (4.55, -4.09), mirrored
    // around the origin.
    const float top = 5.0f - (10.0f - cell * 10.0f) / 2.0f;
    const Engine::Vector3 first = placed[0]->GetTransform().Position();
    const Engine::Vector3 last = placed[1]->GetTransform().Position();
    EXPECT_FLOAT_EQ(first.x, -5.0f + cell / 2.0f);
    EXPECT_FLOAT_EQ(first.y, top - cell / 2.0f);
    EXPECT_FLOAT_EQ(last.x, -5.0f + cell * 10.0f + cell / 2.0f);
    EXPECT_FLOAT_EQ(last.y, top - cell * 9.0f - cell / 2.0f);
    // The copies are roots of the scene, not children of the placer.
    EXPECT_EQ(placed[0]->GetTransform().Parent(), nullptr);
}

}
}
