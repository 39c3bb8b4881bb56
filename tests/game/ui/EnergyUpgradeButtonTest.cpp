/*
 * These tests drive the energy rate upgrade in the loaded main scene and read the result from its
 * labels, the energy manager, the wallet and the stored preferences. Clicks are made by invoking
 * the button's click event directly, so no pointer handling is involved. Setup finds the button
 * once, and the small accessors read its live state at each check.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/managers/EnergyManager.h"
#include "game/ui/EnergyUpgradeButton.h"

namespace GameTests {
namespace {

class EnergyUpgradeButtonTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        world.Step();
        upgrade = Engine::Runtime::Current().FindFirstObjectByType<UI::EnergyUpgradeButton>();
        // A fatal failure in setup makes GoogleTest skip the test body, so the accessors are not
        // reached with a null pointer.
        ASSERT_NE(upgrade, nullptr);
    }

    [[nodiscard]] std::string Rate() const { return upgrade->energyRateText->GetText(); }
    [[nodiscard]] std::string Cost() const { return upgrade->energyUpgradeCostText->GetText(); }
    [[nodiscard]] Engine::Button& Button() const { return *upgrade->GetComponent<Engine::Button>(); }

    UI::EnergyUpgradeButton* upgrade = nullptr;
};

TEST_F(EnergyUpgradeButtonTest, ShowsTheRateAndPriceAndBuysTheNextLevel)
{
    EXPECT_EQ(Rate(), "0.20/s");
    EXPECT_EQ(Cost(), "100");
    // 150 covers the price of 100 once and leaves 50, the amount expected in the stored wallet
    // below.
    Game().SetTotalCurrency(150.0);
    Button().onClick.Invoke();
    EXPECT_EQ(Rate(), "0.22/s");
    EXPECT_EQ(Cost(), "120");
    EXPECT_FLOAT_EQ(Managers::EnergyManager::Instance()->FillRate(), 0.22f);
    EXPECT_EQ(Engine::Preferences::GetInt("UpgradeGroup_energy_regeneration_rate_Level"), 2);
    EXPECT_EQ(Engine::Preferences::GetString("PlayerCurrency"), "50");
}

TEST_F(EnergyUpgradeButtonTest, RefusalTurnsPriceAndMainWalletRedUntilTheShakeEnds)
{
    Game().SetTotalCurrency(10.0);
    Button().onClick.Invoke();
    EXPECT_EQ(Rate(), "0.20/s");
    EXPECT_EQ(upgrade->energyUpgradeCostText->GetColor(), Engine::Color::Red());
    EXPECT_EQ(Objects().coinText->GetColor(), Engine::Color::Red());
    // Long enough for the shake to finish, which is what turns both texts white again.
    world.Step(45);
    EXPECT_EQ(upgrade->energyUpgradeCostText->GetColor(), Engine::Color::White());
    EXPECT_EQ(Objects().coinText->GetColor(), Engine::Color::White());
    EXPECT_EQ(Game().TotalPlayerCurrency(), 10.0);
}

TEST_F(EnergyUpgradeButtonTest, RedReturnsToWhiteWhenTheButtonIsHiddenMidShake)
{
    Game().SetTotalCurrency(10.0);
    Button().onClick.Invoke();
    world.Step(5);
    // No frame runs between hiding and the colour checks, so the reset has to happen during
    // deactivation itself.
    upgrade->Object().SetActive(false);
    EXPECT_EQ(upgrade->energyUpgradeCostText->GetColor(), Engine::Color::White());
    EXPECT_EQ(Objects().coinText->GetColor(), Engine::Color::White());
}

TEST_F(EnergyUpgradeButtonTest, ReEnablingKeepsOneClickSubscription)
{
    for (int i = 0; i < 3; ++i) {
        upgrade->Object().SetActive(false);
        upgrade->Object().SetActive(true);
    }
    EXPECT_EQ(Button().onClick.ListenerCount(), 1u);
    // 1000 would pay for a second level as well (100 + 120), so a doubled subscription would show
    // up as level 3.
    Game().SetTotalCurrency(1000.0);
    Button().onClick.Invoke();
    EXPECT_EQ(Engine::Preferences::GetInt("UpgradeGroup_energy_regeneration_rate_Level"), 2) << "one click buys one level";
}

}
}
