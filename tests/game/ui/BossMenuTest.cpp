/*
 * Checks the boss menu from the boss track's data to the play button of its single entry. Changing
 * the game state loads the menu, whose grid builds the entry from the current boss level; pressing
 * play moves the game on to the boss set-up. Loading and unloading take several frames, so the
 * tests wait for them before they look up or reuse the menu's objects.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/BossLevelGridManager.h"
#include "game/managers/ManageScene.h"
#include "game/systems/BossLevelCreatorSystem.h"
#include "game/ui/BossLevelItemUI.h"
#include "tests/support/LogCapture.h"

#include <vector>

namespace GameTests {
namespace {

using State = Managers::GameManager::GameState;

class BossMenuTest : public MainSceneTest {
protected:
    // Waits until the grid exists and has started, then steps once more before the entries are
    // read. A failed wait leaves this helper but not the calling test.
    void Open()
    {
        Game().ChangeGameState(State::BossMenu);
        ASSERT_TRUE(world.StepUntil([] {
            const auto* grid = Engine::Runtime::Current().FindFirstObjectByType<Managers::BossLevelGridManager>();
            return grid != nullptr && grid->HasStarted();
        }));
        world.Step();
    }

    // Looks the grid up on every call and dereferences it unchecked, so the menu must be open.
    [[nodiscard]] static Managers::BossLevelGridManager& Grid()
    {
        return *Engine::Runtime::Current().FindFirstObjectByType<Managers::BossLevelGridManager>();
    }
    [[nodiscard]] static std::vector<UI::BossLevelItemUI*> Entries()
    {
        std::vector<UI::BossLevelItemUI*> entries;
        for (const auto& child : Grid().contentRectTransform->Object().Children()) {
            // Destruction is deferred, so a replaced entry may still be among the children and
            // must not be counted.
            if (!child->IsDestroyRequested()) {
                entries.push_back(child->GetComponent<UI::BossLevelItemUI>());
            }
        }
        return entries;
    }
    [[nodiscard]] static Systems::BossLevelCreatorSystem& Bosses() { return *Systems::BossLevelCreatorSystem::Instance(); }
};

struct EntryCase {
    int bossLevel;
    const char* level;
    const char* reward;
};

TEST_F(BossMenuTest, ShowsTheCurrentBossLevelAndItsReward)
{
    // The expected rewards fit 450 + 50 * level: 500 for level 1, 450 + 2500 = 2950 for level 50
    // and 450 + 5000 = 5450 for level 100.
    const EntryCase cases[] = {{1, "Level 1", "<sprite=0>500"}, {50, "Level 50", "<sprite=0>2950"}, {100, "Level 100", "<sprite=0>5450"}};
    for (const EntryCase& c : cases) {
        // Set before the menu opens, since the entry takes its level while the grid is being
        // built.
        Bosses().currentBossLevel = c.bossLevel;
        Open();
        const auto entries = Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0]->levelText->GetText(), c.level);
        EXPECT_EQ(entries[0]->rewardText->GetText(), c.reward);
        Game().ChangeGameState(State::MainMenu);
        // Without this wait the next pass could find the grid of the menu that is still closing
        // and read its old entry.
        ASSERT_TRUE(world.StepUntil([] { return !Managers::ManageScene::Instance()->isBossMenuSceneLoaded; }));
    }
}

TEST_F(BossMenuTest, MainSceneGivesTheBossTrackItsTableAndEscort)
{
    const Systems::BossLevelCreatorSystem& bosses = Bosses();
    const Core::PrefabReferences& prefabs = *Core::PrefabReferences::Instance();
    // Stops the test if the table has another size, because index 99 is read next; that is level
    // 100, as the table counts from zero.
    ASSERT_EQ(bosses.bossLevels.size(), 100u);
    EXPECT_EQ(bosses.bossLevels[99].rewardAmount, 5450);
    EXPECT_EQ(bosses.bossLevels[0].bossPrefab, prefabs.bossPrefab);
    using Formation = Systems::UnitData::FormationType;
    EXPECT_EQ(bosses.pawnData.prefab, prefabs.enemyPawnPrefab);
    EXPECT_EQ(bosses.archerData.prefab, prefabs.enemyArcherPrefab);
    EXPECT_EQ(bosses.catapultData.prefab, prefabs.enemyCatapultPrefab);
    EXPECT_EQ(bosses.pawnData.weight, 1);
    EXPECT_EQ(bosses.archerData.weight, 2);
    EXPECT_EQ(bosses.catapultData.weight, 6);
    EXPECT_EQ(bosses.pawnData.formationType, Formation::Square);
    EXPECT_EQ(bosses.archerData.formationType, Formation::Triangle);
    EXPECT_EQ(bosses.catapultData.formationType, Formation::Line);
}

TEST_F(BossMenuTest, RebuildingLeavesOneEntry)
{
    Open();
    // Two rebuilds within one frame, so the second runs before the entry replaced by the first has
    // been cleared away by a step.
    Grid().SetupBossLevelGrid();
    Grid().SetupBossLevelGrid();
    world.Step();
    EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(BossMenuTest, PlayStartsTheBossSetupOnceAndLeavesTheMenu)
{
    Open();
    UI::BossLevelItemUI& entry = *Entries().front();
    // These references stay usable because the world is not stepped again until the last check on
    // the button is done.
    Engine::Button& play = *entry.playButton.Get();
    play.onClick.Invoke();
    EXPECT_EQ(Game().CurrentState(), State::BossSetup);
    EXPECT_EQ(Bosses().currentBossLevel, 1);
    // Had the second tap acted, it would have set the boss set-up up again over this state.
    Game().ChangeGameState(State::Test);
    play.onClick.Invoke();
    EXPECT_EQ(Game().CurrentState(), State::Test);
    EXPECT_FALSE(play.Interactable());
    // Puts back the state that the first tap had set, so that the menu can be seen to unload.
    Game().ChangeGameState(State::BossSetup);
    EXPECT_TRUE(world.StepUntil([] { return !Managers::ManageScene::Instance()->isBossMenuSceneLoaded; }));
}

TEST_F(BossMenuTest, InvalidLevelOrRewardLeavesTheEntryBlank)
{
    Open();
    UI::BossLevelItemUI& entry = *Entries().front();
    TestSupport::LogCapture log;
    // One argument is wrong at a time: level 0 with a valid reward, then a valid level with reward
    // -1. Either alone must be refused.
    entry.Initialize(0, 10);
    entry.Initialize(3, -1);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"Invalid level (0) or reward (10) for BossLevelItemUI",
                                        "Invalid level (3) or reward (-1) for BossLevelItemUI"}));
    // A refused call does not touch the text, so the entry still shows the level it was built
    // with.
    EXPECT_EQ(entry.levelText->GetText(), "Level 1");
}

TEST_F(BossMenuTest, EntryWithoutItsPartsReportsEachInOrder)
{
    TestSupport::LogCapture log;
    // The level and reward are valid, so the missing parts are the sole cause of the errors. All
    // three are reported, which means that the first one missing does not end the call.
    Engine::GameObject::Create("Bare Entry").AddComponent<UI::BossLevelItemUI>().Initialize(2, 550);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"LevelText is not assigned in BossLevelItemUI", "RewardText is not assigned in BossLevelItemUI",
                                        "PlayButton is not assigned in BossLevelItemUI"}));
}

}
}
