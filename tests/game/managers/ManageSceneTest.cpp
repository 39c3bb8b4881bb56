/*
 * Checks that the upgrade and boss menu scenes follow the game state, however quickly the states
 * change. The sequences enter several states in one frame or in successive frames, let the pending
 * loads and unloads finish, and then compare the scenes really loaded with the flags the scene
 * manager keeps. Two further tests call the manager directly with an unknown scene name and with
 * an unload that has nothing to unload.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/managers/ManageScene.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace GameTests {
namespace {

using State = Managers::GameManager::GameState;

// Counts rather than flags, so that a menu scene loaded twice shows as 2.
struct Loaded {
    int upgrade;
    int bossMenu;
    bool operator==(const Loaded&) const = default;
};

Loaded LoadedMenus(Engine::Runtime& runtime)
{
    Loaded loaded{0, 0};
    for (const Engine::Scene* scene : runtime.Scenes().LoadedScenes()) {
        loaded.upgrade += scene->Name() == "UpgradeScene" ? 1 : 0;
        loaded.bossMenu += scene->Name() == "BossMenuScene" ? 1 : 0;
    }
    return loaded;
}

struct SequenceCase {
    const char* name;
    // Each entry is the states entered in one frame.
    std::vector<std::vector<State>> frames;
    Loaded expected;
};

class MenuSceneSequenceTest : public MainSceneTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(MenuSceneSequenceTest, EndsWithExactlyTheSceneOfTheLastState)
{
    for (const auto& states : GetParam().frames) {
        // No step runs between these states, so a later one arrives while the load asked for by an
        // earlier one is still pending.
        for (const State state : states) {
            Game().ChangeGameState(state);
        }
        world.Step();
    }
    // Ten more frames let the remaining loads and unloads finish before the scenes are counted.
    world.Step(10);
    const Loaded loaded = LoadedMenus(world.Runtime());
    EXPECT_EQ(loaded, GetParam().expected);
    const auto& scenes = *Managers::ManageScene::Instance();
    EXPECT_EQ(scenes.isUpgradeSceneLoaded, loaded.upgrade == 1);
    EXPECT_EQ(scenes.isBossMenuSceneLoaded, loaded.bossMenu == 1);
}

// The expected pair holds the upgrade and boss menu counts. An empty entry is a frame without a
// change: in the last sequence two of them give the upgrade scene time to load before the battle
// has to remove it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, MenuSceneSequenceTest,
    ::testing::Values(
        SequenceCase{"UpgradeThenMainMenuBeforeTheLoadEnds", {{State::Upgrade, State::MainMenu}}, {0, 0}},
        SequenceCase{"UpgradeThenMainMenuNextFrame", {{State::Upgrade}, {State::MainMenu}}, {0, 0}},
        SequenceCase{"DoubleTapOnUpgrades", {{State::Upgrade, State::Upgrade}}, {1, 0}},
        SequenceCase{"UpgradeAndBossBackAndForth",
                     {{State::Upgrade}, {State::BossMenu}, {State::Upgrade}, {State::BossMenu}}, {0, 1}},
        SequenceCase{"BossThenUpgradeInOneFrame", {{State::BossMenu, State::Upgrade}}, {1, 0}},
        SequenceCase{"UpgradeThenBattle", {{State::Upgrade}, {}, {}, {State::Battle}}, {0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MainSceneTest, ASceneThatIsNotPartOfTheGameIsReportedAndNotMarkedLoaded)
{
    TestSupport::LogCapture log;
    auto& scenes = *Managers::ManageScene::Instance();
    // A name that no scene has makes the load fail; the flag must then stay false, or the game
    // would take a missing menu for an open one.
    scenes.upgradeSceneName = "NoSuchScene";
    scenes.LoadUpgradeScene();
    world.Step(3);
    EXPECT_FALSE(scenes.isUpgradeSceneLoaded);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "NoSuchScene"));
}

TEST_F(MainSceneTest, AnUnloadOfASceneNotLoadedDoesNothing)
{
    auto& scenes = *Managers::ManageScene::Instance();
    scenes.UnloadBossMenuScene();
    world.Step(3);
    EXPECT_FALSE(scenes.isBossMenuSceneLoaded);
    EXPECT_EQ(LoadedMenus(world.Runtime()), (Loaded{0, 0}));
}

}
}
