/*
 * Checks the wallet, the game states, start-up and the settings labels of the game manager in a
 * loaded main scene. Table-driven tests put the manager into a known state, make one call and
 * compare its values with the preferences, the user interface and the energy, unit and tutorial
 * managers it drives. Most of them use the returning player's fixture; the start-up tests build
 * their own world, because the stored flags must be in place before the scene loads.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/platform/RecordingHaptics.h"
#include "engine/ui/Text.h"
#include "game/core/references/ComponentReferences.h"
#include "game/managers/DataManager.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/ManageScene.h"
#include "game/managers/SoundManager.h"
#include "game/managers/UnitManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/LogCapture.h"

#include <cmath>
#include <limits>

namespace GameTests {
namespace {

using State = Managers::GameManager::GameState;

// One call of TrySpendCurrency. With checking set, the call answers whether the amount is
// affordable and must leave both the wallet and the store untouched.
struct SpendCase {
    const char* name;
    double wallet;
    double amount;
    bool checking;
    bool expectedResult;
    double expectedWallet;
    bool expectStored;
};

class TrySpendCurrencyTest : public MainSceneTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(TrySpendCurrencyTest, ChargesOnlyAffordableFiniteAmounts)
{
    const SpendCase& c = GetParam();
    Game().SetTotalCurrency(c.wallet);
    // Setting the wallet stores it, so the key is removed here; if it exists afterwards, the
    // spending itself wrote it.
    Engine::Preferences::DeleteKey("PlayerCurrency");

    EXPECT_EQ(Game().TrySpendCurrency(c.amount, c.checking), c.expectedResult);
    EXPECT_EQ(Game().TotalPlayerCurrency(), c.expectedWallet);
    EXPECT_EQ(Engine::Preferences::HasKey("PlayerCurrency"), c.expectStored);
    // The one case that stores spends the exact wallet, 100 of 100, so the counter must show 0.
    if (c.expectStored) {
        EXPECT_EQ(Objects().coinText->GetText(), "0");
    }
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

// The exact amount counts as affordable, while 99.5 against 100 does not. NaN needs a refusal of
// its own, since it compares false with any number and would slip past a plain "amount is greater
// than wallet" test.
INSTANTIATE_TEST_SUITE_P(Cases, TrySpendCurrencyTest,
                         ::testing::Values(SpendCase{"CheckExactWallet", 100.0, 100.0, true, true, 100.0, false},
                                           SpendCase{"CheckShortWallet", 99.5, 100.0, true, false, 99.5, false},
                                           SpendCase{"SpendExactWallet", 100.0, 100.0, false, true, 0.0, true},
                                           SpendCase{"SpendShortWallet", 99.5, 100.0, false, false, 99.5, false},
                                           SpendCase{"NegativeAmount", 100.0, -5.0, false, false, 100.0, false},
                                           SpendCase{"NaNAmount", 100.0, std::nan(""), false, false, 100.0, false},
                                           SpendCase{"InfiniteAmount", 100.0, Infinity, false, false, 100.0, false}),
                         [](const auto& info) { return info.param.name; });

// One change of the wallet or of the gold collected in the level, with the state it must leave
// behind. The change is a plain function pointer, so the lambdas in the table cannot capture
// anything.
struct WalletChangeCase {
    const char* name;
    void (*change)(Managers::GameManager&);
    double expectedWallet;
    double expectedLevelGold;
    // The text expected under the wallet's key, or "absent" when the change must not have written
    // it.
    const char* stored;
    bool refused;
};

class WalletChangeTest : public MainSceneTest, public ::testing::WithParamInterface<WalletChangeCase> {};

// A NaN wallet would let every purchase succeed while the counter showed 0.
TEST_P(WalletChangeTest, StoresEveryChangeAndRefusesNonFiniteGold)
{
    const WalletChangeCase& c = GetParam();
    TestSupport::LogCapture log;
    c.change(Game());

    EXPECT_EQ(Game().TotalPlayerCurrency(), c.expectedWallet);
    EXPECT_EQ(Game().EachLevelCurrency(), c.expectedLevelGold);
    // Loading the scene does not write the default wallet of 500, so "absent" shows that the
    // change stored nothing.
    EXPECT_EQ(Engine::Preferences::GetString("PlayerCurrency", "absent"), c.stored);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "finite"), c.refused);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Adding this to 500 rounds back to the same value and is accepted; adding it a second time
// overflows to infinity and must be refused, leaving the first sum in place.
constexpr double Largest = std::numeric_limits<double>::max();

// With true, AddCurrency pays into the wallet and stores it: 500 + 250 gives "750". With false,
// the gold gathers for the level, the wallet stays at 500 and nothing is written. A refused value
// leaves both sums as they were and logs an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalletChangeTest,
    ::testing::Values(
        WalletChangeCase{"FlyingCoins", [](auto& game) { game.AddCurrency(250.0, true); }, 750.0, 0.0, "750", false},
        WalletChangeCase{"LevelGold", [](auto& game) { game.AddCurrency(250.0, false); }, 500.0, 250.0, "absent", false},
        WalletChangeCase{"Set", [](auto& game) { game.SetTotalCurrency(750.0); }, 750.0, 0.0, "750", false},
        WalletChangeCase{"Tester", [](auto& game) { game.AddFromTest(250.0); }, 750.0, 0.0, "750", false},
        WalletChangeCase{"CoinsNaN", [](auto& game) { game.AddCurrency(NaN, true); }, 500.0, 0.0, "absent", true},
        WalletChangeCase{"CoinsOverflow", [](auto& game) { game.AddCurrency(Largest, true); game.AddCurrency(Largest, true); },
                         Largest, 0.0, "1.7976931348623157e+308", true},
        WalletChangeCase{"LevelGoldInfinite", [](auto& game) { game.AddCurrency(Infinity, false); }, 500.0, 0.0, "absent", true},
        WalletChangeCase{"LevelGoldOverflow", [](auto& game) { game.AddCurrency(Largest, false); game.AddCurrency(Largest, false); },
                         500.0, Largest, "absent", true},
        WalletChangeCase{"SetNaN", [](auto& game) { game.SetTotalCurrency(NaN); }, 500.0, 0.0, "absent", true},
        WalletChangeCase{"SetMinusInfinity", [](auto& game) { game.SetTotalCurrency(-Infinity); }, 500.0, 0.0, "absent", true},
        WalletChangeCase{"TesterInfinite", [](auto& game) { game.AddFromTest(Infinity); }, 500.0, 0.0, "absent", true}),
    [](const auto& info) { return info.param.name; });

// One state change and its side effects. The energy switch is given before and after, so that a
// state which leaves it alone can be told from one that sets it.
struct StateCase {
    const char* name;
    bool tutorialActive;
    State state;
    bool energyBefore;
    bool energyAfter;
    bool battleEndedRaised;
    bool killCountReset;
};

class ChangeGameStateTest : public MainSceneTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ChangeGameStateTest, SwitchesEnergyKillCountAndTutorialNotice)
{
    const StateCase& c = GetParam();
    Tutorial::TutorialManager::Instance()->tutorialActive = c.tutorialActive;
    Managers::EnergyManager::Instance()->IsEnabled = c.energyBefore;
    // A kill count other than 0 is needed to make a reset visible.
    Managers::UnitManager::Instance()->killCount = 7;
    int raised = 0;
    // A won battle adds 1 and a lost one 100, so a total of 1 means a single notice that reported
    // a win.
    Game().OnBattleEnded.Subscribe([&raised](bool won) { raised += won ? 1 : 100; });

    Game().ChangeGameState(c.state);

    EXPECT_EQ(Game().CurrentState(), c.state);
    EXPECT_EQ(Managers::EnergyManager::Instance()->IsEnabled, c.energyAfter);
    EXPECT_EQ(raised, c.battleEndedRaised ? 1 : 0);
    EXPECT_EQ(Managers::UnitManager::Instance()->killCount, c.killCountReset ? 0 : 7);
}

// Battle and boss battle turn energy on and clear the kill count. The test state appears with
// energy on and with energy off, because it must keep either. The end of a battle is announced for
// the main menu during the tutorial, but neither for the main menu without it nor for another
// state with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeGameStateTest,
    ::testing::Values(StateCase{"MainMenuDuringTutorial", true, State::MainMenu, true, false, true, false},
                      StateCase{"MainMenu", false, State::MainMenu, true, false, false, false},
                      StateCase{"Battle", false, State::Battle, false, true, false, true},
                      StateCase{"BossBattle", false, State::BossBattle, false, true, false, true},
                      StateCase{"TestKeepsEnergyOn", false, State::Test, true, true, false, false},
                      StateCase{"TestKeepsEnergyOff", false, State::Test, false, false, false, false},
                      StateCase{"Victory", false, State::Victory, true, false, false, false},
                      StateCase{"SetupDuringTutorial", true, State::Setup, true, false, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(MainSceneTest, ReturningPlayerStartsInTheMainMenuWithTheWallet)
{
    EXPECT_TRUE(Objects().mainMenuGroup->ActiveInHierarchy());
    // No wallet is stored, so the counter shows the default of 500.
    EXPECT_EQ(Objects().coinText->GetText(), "500");
}

TEST_F(MainSceneTest, UpgradesTabOpensTheUpgradeMenuWithAClickAndAPulse)
{
    auto& haptics = world.Platform().RecordedHaptics();
    // Pulses sent while the scene started are dropped, so the count below belongs to the click.
    haptics.Clear();
    Objects().upgradesTabButton->onClick.Invoke();

    EXPECT_EQ(Game().CurrentState(), State::Upgrade);
    EXPECT_TRUE(Managers::SoundManager::Instance()->IsSoundPlaying(Core::Enums::Sound::ButtonClick));
    // The upgrade scene loads over several frames, so the test waits for the flag instead of
    // expecting it right after the click.
    ASSERT_TRUE(world.StepUntil([] { return Managers::ManageScene::Instance()->isUpgradeSceneLoaded; }));
    world.Step();
    EXPECT_EQ(haptics.Count(Engine::RecordingHaptics::Pulse::Light), 1);
    EXPECT_FALSE(Objects().mainMenuGroup->ActiveInHierarchy());
}

// The stored progress a start-up meets and whether the tutorial must be running afterwards.
struct StartUpCase {
    const char* name;
    bool firstRun;
    int level;
    bool tutorialInScene;
    bool tutorialEnabled;
};

class StartUpTest : public ::testing::TestWithParam<StartUpCase> {};

// The tutorial takes over the first screens only on a first run at level 1; without a tutorial in the
// scene the player gets the main menu.
TEST_P(StartUpTest, EntersTheMainMenuUnlessTheTutorialTakesOver)
{
    const StartUpCase& c = GetParam();
    TestSupport::GameWorld world;
    Engine::Preferences::SetInt("FirstTime", c.firstRun ? 1 : 0);
    Engine::Preferences::SetInt("CurrentLevel", c.level);
    // Loaded without stepping to the end of start-up, so that the tutorial reference can still be
    // changed before the game decides which screen to open.
    world.LoadScene(1);
    // Bound by reference, so that assigning null below changes the scene's own field and not a
    // copy.
    auto& reference = Core::ComponentReferences::Instance()->tutorialManager;
    Engine::Component* tutorial = reference.Get();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->Enabled()) << "disabled in the scene";
    if (!c.tutorialInScene) {
        reference = nullptr;
        tutorial = nullptr;
    }
    world.Step(2);

    if (tutorial != nullptr) {
        EXPECT_EQ(tutorial->Enabled(), c.tutorialEnabled);
    }
    // The menu and the tutorial exclude each other: one of them is shown in each case.
    EXPECT_EQ(Core::ObjectReferences::Instance()->mainMenuGroup->ActiveInHierarchy(), !c.tutorialEnabled);
}

// Starting from the first run at level 1, each other case changes one condition: the level, the
// first-run flag or the presence of the tutorial. Any one of these must be enough to open the main
// menu.
INSTANTIATE_TEST_SUITE_P(Cases, StartUpTest,
                         ::testing::Values(StartUpCase{"FirstRunAtLevelOne", true, 1, true, true},
                                           StartUpCase{"FirstRunAtLevelTwo", true, 2, true, false},
                                           StartUpCase{"ReturningPlayer", false, 1, true, false},
                                           StartUpCase{"NoTutorialInTheScene", true, 1, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST(GameManagerStartUp, WalletAndSettingsLabelsFollowTheToggles)
{
    TestSupport::GameWorld world;
    Engine::Preferences::SetInt("FirstTime", 0);
    world.LoadMainScene();
    auto& game = *Managers::GameManager::Instance();
    auto& objects = *Core::ObjectReferences::Instance();

    game.ToggleMute();
    EXPECT_EQ(objects.muteStatusText->GetText(), "SOUNDS: OFF");
    game.ToggleMute();
    EXPECT_EQ(objects.muteStatusText->GetText(), "SOUNDS: ON");
    game.ToggleVibrations();
    EXPECT_EQ(objects.vibrationStatusText->GetText(), "VIBRATIONS: OFF");

    auto& haptics = world.Platform().RecordedHaptics();
    // Emptied after the toggles, so the list holds just what the two calls below send.
    haptics.Clear();
    game.DoVibrateLight();
    Managers::GameManager::DoVibrateMedium();
    // With vibrations off both strengths must stay silent; after the next toggle each sends one
    // pulse.
    EXPECT_TRUE(haptics.Pulses().empty());
    game.ToggleVibrations();
    game.DoVibrateLight();
    Managers::GameManager::DoVibrateMedium();
    EXPECT_EQ(haptics.Count(Engine::RecordingHaptics::Pulse::Light), 1);
    EXPECT_EQ(haptics.Count(Engine::RecordingHaptics::Pulse::Medium), 1);
}

}
}
