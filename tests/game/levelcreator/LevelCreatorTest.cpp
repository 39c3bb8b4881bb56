/*
 * Runs the formation editor scene without a window and checks it from mouse input to the saved
 * file. The fixture loads the scene, and the helpers turn a cell index into a screen position,
 * queue mouse events there and step the world by a frame. Results are read from the grid, from the
 * panel's texts and from the pattern file on disk. The data folder is redirected to a temporary
 * one before the world is created, so saving doesn't touch the user's own patterns.
 */
#include "content/scenes/formationtool/FormationToolScene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levelcreator/LevelCreator.h"
#include "game/levelcreator/PatternFile.h"
#include "game/levelcreator/UiManager.h"
#include "game/systems/FormationReader.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace GameTests {
namespace {

using FormationTool::LevelCreator;
using FormationTool::PatternFile;
using FormationTool::SoldierType;
using FormationTool::UiManager;

// The authoring scene, headless, writing into a temporary per-user data folder.
class LevelCreatorTest : public ::testing::Test {
protected:
    // The scene has to be registered before it can be loaded by name. The frames that follow let
    // it start up before a test uses Creator() or Panel(), which dereference their instances
    // unchecked.
    void SetUp() override
    {
        world.Runtime().Scenes().RegisterScene(Content::FormationToolScene::Name, Content::FormationToolScene::Build);
        world.Runtime().Scenes().LoadScene(Content::FormationToolScene::Name);
        world.Step(2);
    }

    static LevelCreator& Creator() { return *LevelCreator::Instance(); }
    static UiManager& Panel() { return *UiManager::Instance(); }
    [[nodiscard]] std::filesystem::path SavedFile() const { return data.Path() / PatternFile::FileName; }

    // Takes the position from the cell's own rectangle, so the mouse goes where the layout really
    // put the cell and a wrong layout isn't hidden by fixed coordinates.
    static Engine::Vector2 CellCentre(int index)
    {
        const auto* rect = Creator().blocks[static_cast<std::size_t>(index)]->GetComponent<Engine::RectTransform>();
        return rect->LocalPointToScreenPoint(rect->LocalRect().Center()).value();
    }
    // One frame with the mouse at the cell and the buttons as given.
    void Mouse(int cell, bool left, bool right)
    {
        const Engine::Vector2 position = CellCentre(cell);
        // The values are captured by copy because the queued function is run by the platform and
        // must not refer to this call's locals.
        world.Platform().QueueInput([position, left, right] {
            Engine::Input::MouseMove(position);
            Engine::Input::MouseButton(0, left);
            Engine::Input::MouseButton(1, right);
        });
        world.Step();
    }
    // A press needs a second frame that releases the button; otherwise the next Mouse call would
    // continue it as a drag. Button 0 is left and 1 is right.
    void Click(int cell, int button)
    {
        Mouse(cell, button == 0, button == 1);
        Mouse(cell, false, false);
    }
    [[nodiscard]] static int Cell(int index) { return static_cast<int>(Creator().Grid().At(index).type); }
    [[nodiscard]] static std::string Message() { return Panel().messageText->GetText(); }

    // The order of these three members matters. The variable takes its value from the folder's
    // path, and both must be in place before the world is constructed. Destruction runs in
    // reverse, so the world is gone before the variable is restored and the folder removed.
    TestSupport::TempFolder data;
    TestSupport::ScopedEnvironment dataFolder{"SKIRMISH_DATA_DIR", data.Path().string()};
    TestSupport::GameWorld world;
};

TEST_F(LevelCreatorTest, TheLayoutSwitchNumbersAndPlacesTheCellsByChildOrder)
{
    EXPECT_FALSE(Creator().updateIndicesOnCheck);
    ASSERT_EQ(Creator().blocks.size(), 110u);
    for (int k = 0; k < 110; ++k) {
        EXPECT_EQ(Creator().blocks[static_cast<std::size_t>(k)]->index, k);
    }
    // Rows have 11 cells, so 0 and 10 are the two ends of row 0 and 11 lies directly below 0.
    // Screen y grows upwards, which is why the top row has the larger value.
    EXPECT_LT(CellCentre(0).x, CellCentre(10).x);
    EXPECT_FLOAT_EQ(CellCentre(0).y, CellCentre(10).y);
    EXPECT_GT(CellCentre(0).y, CellCentre(11).y) << "row 0 is the top row";
    EXPECT_FLOAT_EQ(CellCentre(0).x, CellCentre(11).x);
}

TEST_F(LevelCreatorTest, TheMousePaintsWithTheLeftButtonAndErasesWithTheRight)
{
    EXPECT_EQ(Panel().currentSoldierType, SoldierType::Pawn) << "the pawn is selected at start";
    Click(0, 0);
    EXPECT_EQ(Cell(0), 1);
    Panel().SelectSoldier(SoldierType::Catapult);
    // A drag with the left button paints each cell it enters.
    Mouse(12, true, false);
    Mouse(13, true, false);
    Mouse(14, true, false);
    Mouse(14, false, false);
    EXPECT_EQ(Cell(12), 3);
    EXPECT_EQ(Cell(13), 3);
    EXPECT_EQ(Cell(14), 3);
    // One pawn of weight 1 and three catapults of weight 6: 1 + 3 * 6 = 19.
    EXPECT_EQ(Creator().Grid().Score(), 19);
    EXPECT_EQ(Panel().weightText->GetText(), "Weight: 19");
    // Hovering with no button held changes nothing.
    Mouse(20, false, false);
    EXPECT_EQ(Cell(20), 0);

    Click(13, 1);
    EXPECT_EQ(Cell(13), 0);
    // The right button erases while dragging too: it is held from cell 0 to cell 12 with no
    // release between.
    Mouse(0, false, true);
    Mouse(12, false, true);
    Mouse(12, false, false);
    EXPECT_EQ(Cell(0), 0);
    EXPECT_EQ(Cell(12), 0);
    // Only the catapult in cell 14 is left.
    EXPECT_EQ(Panel().weightText->GetText(), "Weight: 6");
    // A cell's block keeps its own type and sprite besides the grid's entry, so both have to
    // follow each change.
    EXPECT_EQ(Creator().blocks[14]->currentSoldierType, SoldierType::Catapult);
    EXPECT_EQ(Creator().blocks[13]->objectRenderer->GetSprite(), Panel().emptyMat.sprite);
}

TEST_F(LevelCreatorTest, AllOfATypeAndEraseWorkOnTheWholeGrid)
{
    Creator().PaintBlock(3);
    Panel().SelectSoldier(SoldierType::Boss);
    Creator().PaintBlock(50);
    Creator().SetAllUnits(SoldierType::Arrow);
    EXPECT_EQ(Cell(3), 2);
    EXPECT_EQ(Cell(50), 2);
    // Two occupied cells at an arrow's weight of 2 give 4; the boss's weight of 10 must no longer
    // count.
    EXPECT_EQ(Message(), "All units set to Arrow. Total weight: 4");
    Creator().EraseAll();
    EXPECT_TRUE(Creator().Grid().IsEmpty());
    EXPECT_EQ(Panel().weightText->GetText(), "Weight: 0");
}

TEST_F(LevelCreatorTest, TheGenerateSwitchFillsTheGridOnce)
{
    Creator().targetWeight = 31;
    Creator().generateMap = true;
    world.Step();
    // The switch turns itself off once handled; left on, it would refill the grid on each frame.
    EXPECT_FALSE(Creator().generateMap);
    const int score = Creator().Grid().Score();
    EXPECT_GT(score, 0);
    // The total may exceed the target by at most 2: 31 + 2 = 33.
    EXPECT_LE(score, 33);
    EXPECT_EQ(Message(), "Map generated. Total weight: " + std::to_string(score));

    // The target weight is still 31, so the missing types are the only reason for the refusal. The
    // grid from the first fill must survive it.
    Creator().includePawn = Creator().includeArrow = Creator().includeCatapult = Creator().includeBoss = false;
    TestSupport::LogCapture log;
    Creator().generateMap = true;
    world.Step();
    EXPECT_EQ(Message(), "Please select at least one soldier type and enter a valid weight.");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Please select at least one soldier type"));
    EXPECT_EQ(Creator().Grid().Score(), score);
}

TEST_F(LevelCreatorTest, SavesPatternsOrderedByWeightInThePerUserDataFolder)
{
    Panel().SelectSoldier(SoldierType::Catapult);
    for (int cell : {0, 1, 2, 3, 4}) {
        Creator().PaintBlock(cell);
    }
    // Five catapults weigh 30 and are saved first; the ten arrows saved next weigh 20. The file is
    // ordered by weight, so the arrows come back as id 1 and the catapults are renumbered to 2.
    Creator().SaveFormation();
    EXPECT_EQ(Message(), "Pattern saved with identifier: all_3s, weight: 30");
    Creator().EraseAll();
    Panel().SelectSoldier(SoldierType::Arrow);
    for (int cell = 0; cell < 10; ++cell) {
        Creator().PaintBlock(cell + 20);
    }
    Creator().SaveFormation();
    EXPECT_EQ(Message(), "Pattern saved with identifier: all_2s, weight: 20");

    const auto loaded = PatternFile::Read(SavedFile(), Panel().Rules());
    ASSERT_TRUE(loaded.error.empty()) << loaded.error;
    ASSERT_EQ(loaded.patterns.size(), 2u);
    EXPECT_EQ(loaded.patterns[0].id, 1);
    EXPECT_EQ(loaded.patterns[0].weight, 20);
    // The first arrow is in cell 20, which is row 1, column 9.
    EXPECT_EQ(loaded.patterns[0].Matrix[1][9], 2);
    EXPECT_EQ(loaded.patterns[1].id, 2);
    EXPECT_EQ(loaded.patterns[1].identifier, "all_3s");
}

TEST_F(LevelCreatorTest, RefusesToSaveAnEmptyGridOrWithoutTheFileAssigned)
{
    Creator().SaveFormation();
    EXPECT_EQ(Message(), "The grid is empty: paint at least one unit before saving.");
    // With a unit on the grid, the unassigned file is the only thing left that can stop the save.
    Creator().PaintBlock(0);
    Creator().formationJsonFile.reset();
    Creator().SaveFormation();
    EXPECT_EQ(Message(), "Formation JSON file is not assigned. Please assign it in the inspector.");
    EXPECT_FALSE(std::filesystem::exists(SavedFile()));
}

TEST_F(LevelCreatorTest, NeverOverwritesAFileItCannotRead)
{
    const std::string damaged = "{\"patterns\": [{\"id\": 1, \"identifier\": \"mixed\"";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // SaveFormation reads it.
    std::ofstream(SavedFile()) << damaged;
    Creator().PaintBlock(0);
    TestSupport::LogCapture log;
    Creator().SaveFormation();
    EXPECT_NE(Message().find("left as it is"), std::string::npos) << Message();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "formationData.json"));
    std::stringstream kept;
    kept << std::ifstream(SavedFile()).rdbuf();
    EXPECT_EQ(kept.str(), damaged);
}

}
}
