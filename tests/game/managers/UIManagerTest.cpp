/*
 * Drives the whole main scene through GameManager's state changes and checks what UIManager leaves
 * on the screen. The parameterised suites name a state, enter it from the fixture's starting scene
 * and compare visible objects with a table row. The remaining tests deal with timing: they step
 * the world frame by frame while the upgrade and boss menu scenes load or unload, and watch the
 * sprite of the upgrades tab. Managers, panels and overlay are reached through singletons, so
 * flags and pointers on them have to be set before the state change that reads them.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/references/ComponentReferences.h"
#include "game/managers/EthernetCheckerManager.h"
#include "game/managers/ManageScene.h"
#include "game/managers/UIManager.h"
#include "game/systems/GrenadeTargetingVisuals.h"
#include "game/tutorial/TutorialManager.h"

#include <set>
#include <stdexcept>
#include <string>

namespace GameTests {
namespace {

using State = Managers::GameManager::GameState;
using UITypes = Managers::UIManager::UITypes;

// The shared panels of the main screen by a short name.
std::set<std::string> VisiblePanels()
{
    const Core::ObjectReferences& o = *Core::ObjectReferences::Instance();
    // Every reference is dereferenced, so the scene must have all of these objects wired before
    // this is called.
    const std::pair<const char*, const Engine::GameObject*> panels[] = {
        {"placementLine", o.placementLine.Get()},
        {"setup", o.battleSetupContainer.Get()},
        {"skills", o.skillAreaContainer.Get()},
        {"coins", o.coinTextContainer.Get()},
        {"capacity", o.unitCapacityContainer.Get()},
        {"difficulty", o.difficultyTextContainer.Get()},
        {"winPanel", o.winPanel.Get()},
        {"settingsButton", &o.settingsButton->Object()},
        {"settingsPanel", o.settingsPanel.Get()},
        {"blur", &o.backgroundBlurButton->Object()},
        {"menu", o.mainMenuGroup.Get()},
        {"tabs", o.mainBottomTabContainer.Get()},
        {"delete", &o.deleteButton->Object()},
        {"adEnergy", o.adEnergyButtonContainer.Get()},
    };
    std::set<std::string> visible;
    for (const auto& [name, object] : panels) {
        // Visibility is judged through the hierarchy: a panel whose own flag is on but whose
        // parent is off counts as hidden.
        if (object->ActiveInHierarchy()) {
            visible.insert(name);
        }
    }
    return visible;
}

// The set is complete: a panel from the table above that is missing here must be hidden, so one
// row checks both showing and hiding.
struct PanelCase {
    const char* name;
    State state;
    std::set<std::string> visible;
};

class PanelSwitchTest : public MainSceneTest, public ::testing::WithParamInterface<PanelCase> {};

// Each state is entered from the main menu; what a handler does not touch keeps its main-menu look.
TEST_P(PanelSwitchTest, ShowsThePanelsOfTheState)
{
    const PanelCase& c = GetParam();
    Game().ChangeGameState(c.state);
    // Comparing after five steps also covers changes that take a few frames to arrive.
    world.Step(5);
    EXPECT_EQ(VisiblePanels(), c.visible);
}

// The boss variants of Setup and Battle differ from the plain ones by the difficulty text alone.
// Victory shows how to read a row: the coins visible in MainMenu are gone, so entering the state
// hides them, while menu and tabs stay.
INSTANTIATE_TEST_SUITE_P(
    States, PanelSwitchTest,
    ::testing::Values(
        PanelCase{"MainMenu", State::MainMenu, {"coins", "menu", "tabs"}},
        PanelCase{"Setup", State::Setup, {"placementLine", "setup", "capacity", "difficulty", "delete"}},
        PanelCase{"BossSetup", State::BossSetup, {"placementLine", "setup", "capacity", "delete"}},
        PanelCase{"Battle", State::Battle, {"skills", "coins", "difficulty", "settingsButton", "menu", "tabs"}},
        PanelCase{"BossBattle", State::BossBattle, {"skills", "coins", "settingsButton", "menu", "tabs"}},
        PanelCase{"Victory", State::Victory, {"winPanel", "menu", "tabs"}},
        PanelCase{"BossDefeat", State::BossDefeat, {"winPanel", "menu", "tabs"}},
        PanelCase{"Upgrade", State::Upgrade, {"tabs"}},
        PanelCase{"BossMenu", State::BossMenu, {"tabs"}},
        PanelCase{"Test", State::Test, {"winPanel", "menu", "tabs"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MainSceneTest, AValueOutsideTheStatesIsRefusedBeforeAnyChange)
{
    // Battle shows other panels than the main menu, so a refused value that fell back to the menu
    // would be noticed.
    Game().ChangeGameState(State::Battle);
    world.Step();
    const auto before = VisiblePanels();
    auto& ui = *Managers::UIManager::Instance();

    // Called on the UI manager directly, past the game state, with one value beyond each end of
    // the enumeration. The throw has to come before CurrentUIType is written or a panel is
    // switched.
    EXPECT_THROW(ui.ChangeUIType(static_cast<UITypes>(12)), std::out_of_range);
    EXPECT_THROW(ui.ChangeUIType(static_cast<UITypes>(-1)), std::out_of_range);
    EXPECT_EQ(ui.CurrentUIType, UITypes::Battle);
    EXPECT_EQ(VisiblePanels(), before);
}

// The button is shown when the tutorial is inactive and the network reachable; the Tutorial row
// has a network and still hides it.
struct AdEnergyCase {
    const char* name;
    bool tutorialActive;
    bool reachable;
    bool shown;
};

class AdEnergyButtonTest : public MainSceneTest, public ::testing::WithParamInterface<AdEnergyCase> {};

TEST_P(AdEnergyButtonTest, ShowsOnlyOutsideTheTutorialWithANetwork)
{
    const AdEnergyCase& c = GetParam();
    // Both flags are set first because the check follows the state change without a step in
    // between.
    Tutorial::TutorialManager::Instance()->tutorialActive = c.tutorialActive;
    Managers::EthernetCheckerManager::Instance()->isEthernetReachable = c.reachable;
    Game().ChangeGameState(State::Battle);
    EXPECT_EQ(Objects().adEnergyButtonContainer->ActiveInHierarchy(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdEnergyButtonTest,
                         ::testing::Values(AdEnergyCase{"Online", false, true, true},
                                           AdEnergyCase{"Offline", false, false, false},
                                           AdEnergyCase{"Tutorial", true, true, false}),
                         [](const auto& info) { return info.param.name; });

struct TargetingCase {
    const char* name;
    State state;
    bool withLine;
    bool hidden;
};

class EndPanelTargetingTest : public MainSceneTest, public ::testing::WithParamInterface<TargetingCase> {};

// The end panel takes the grenade's aim off the battlefield, provided the overlay has both parts.
TEST_P(EndPanelTargetingTest, HidesTheGrenadeAimOnlyAtTheEndOfABattle)
{
    const TargetingCase& c = GetParam();
    auto& overlay = *Systems::GrenadeTargetingVisuals::Instance();
    // Both parts are switched on first, so a hidden part afterwards is the work of the state
    // change.
    overlay.ShowTargeting({}, {1.0f, 2.0f, 0.0f}, 0.7f, false);
    // These references are taken before the pointer may be cleared, so the detached line can still
    // be checked.
    Engine::LineRenderer& line = *overlay.trajectoryLine;
    Engine::GameObject& indicator = *overlay.explosionRadiusIndicator;
    if (!c.withLine) {
        overlay.trajectoryLine = nullptr;
    }

    Game().ChangeGameState(c.state);

    EXPECT_EQ(line.Enabled(), !c.hidden);
    EXPECT_EQ(indicator.ActiveInHierarchy(), !c.hidden);
}

// VictoryWithoutLine clears only the line, yet expects the indicator to stay active too: the
// overlay is hidden as a whole or not touched.
INSTANTIATE_TEST_SUITE_P(Cases, EndPanelTargetingTest,
                         ::testing::Values(TargetingCase{"Victory", State::Victory, true, true},
                                           TargetingCase{"BossDefeat", State::BossDefeat, true, true},
                                           TargetingCase{"VictoryWithoutLine", State::Victory, false, false},
                                           TargetingCase{"Battle", State::Battle, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainSceneTest, QuickSwitchingSelectsTheUpgradeTabOnlyWhileItsSceneIsShown)
{
    auto& ui = *Managers::UIManager::Instance();
    const auto& upgradesTab = *Core::ComponentReferences::Instance()->upgradesTabImage;
    // Asks the runtime for the scene itself instead of relying on the flag kept by ManageScene.
    auto upgradeSceneShown = [this] { return world.Runtime().Scenes().GetSceneByName("UpgradeScene") != nullptr; };

    Game().ChangeGameState(State::Upgrade);
    ASSERT_TRUE(world.StepUntil([&] { return Managers::ManageScene::Instance()->isUpgradeSceneLoaded; }));
    // No step runs between these two changes, so the second request arrives before the first has
    // had a frame to finish.
    Game().ChangeGameState(State::MainMenu);
    Game().ChangeGameState(State::Upgrade);
    bool selectedWhileHidden = false;
    for (int frame = 0; frame < 20; ++frame) {
        world.Step();
        // The result latches: a single frame with the selected sprite, bgImages[1], and no upgrade
        // scene is enough to fail, even if later frames are right.
        selectedWhileHidden = selectedWhileHidden || (upgradesTab.GetSprite() == ui.bgImages[1] && !upgradeSceneShown());
    }
    EXPECT_FALSE(selectedWhileHidden);
    EXPECT_TRUE(upgradeSceneShown());
    EXPECT_EQ(upgradesTab.GetSprite(), ui.bgImages[1]);
}

TEST_F(MainSceneTest, UpgradeTabIsSelectedOnlyOnceItsSceneHasLoaded)
{
    auto& ui = *Managers::UIManager::Instance();
    auto& scenes = *Managers::ManageScene::Instance();
    const auto& upgradesTab = *Core::ComponentReferences::Instance()->upgradesTabImage;

    Game().ChangeGameState(State::BossMenu);
    ASSERT_TRUE(world.StepUntil([&] { return scenes.isBossMenuSceneLoaded; }));

    Game().ChangeGameState(State::Upgrade);
    // Directly after the request the tab still has the unselected sprite, bgImages[0].
    EXPECT_EQ(upgradesTab.GetSprite(), ui.bgImages[0]);
    ASSERT_TRUE(world.StepUntil([&] { return scenes.isUpgradeSceneLoaded && !scenes.isBossMenuSceneLoaded; }));
    // One more step lets the tab react to the flags that have just changed.
    world.Step();
    EXPECT_EQ(upgradesTab.GetSprite(), ui.bgImages[1]);
}

}
}
