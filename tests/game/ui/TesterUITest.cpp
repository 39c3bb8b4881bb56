// The tester panel is built in debug builds only.
#ifndef NDEBUG

#include "game/ui/TesterUI.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/game/managers/MainSceneTest.h"

#include <string>

namespace GameTests {
namespace {

// Works on the tester panel inside the real main scene. Setup resolves the panel and the button
// that toggles it, and stops at the first one missing, so the tests can use both pointers
// unchecked.
class TesterUITest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        Engine::GameObject* canvas = world.Runtime().Scenes().ActiveScene()->FindRoot("Main Canvas");
        ASSERT_NE(canvas, nullptr);
        // The panel starts hidden, so the search has to take in inactive children.
        tester = canvas->GetComponentInChildren<UI::TesterUI>(true);
        ASSERT_NE(tester, nullptr);
        Engine::Transform* opener = Objects().mainMenuGroup->GetTransform().Find("Tester Panel Opener");
        ASSERT_NE(opener, nullptr);
        openerButton = opener->Object().GetComponent<Engine::Button>();
        ASSERT_NE(openerButton, nullptr);
    }

    // The extra frame lets the scene react to the click before anything is checked.
    void Tap(Engine::Button& button)
    {
        button.onClick.Invoke();
        world.Step();
    }

    UI::TesterUI* tester = nullptr;
    Engine::Button* openerButton = nullptr;
};

TEST_F(TesterUITest, ShownTwiceATapAddsTheGoldOnce)
{
    // Three taps show, hide and show the panel again. A click handler added on each showing and
    // never removed would then add the gold twice.
    Tap(*openerButton);
    Tap(*openerButton);
    Tap(*openerButton);
    ASSERT_TRUE(tester->Object().ActiveSelf());
    const double before = Game().TotalPlayerCurrency();

    Tap(*tester->addGoldButton);
    EXPECT_EQ(Game().TotalPlayerCurrency(), before + UI::TesterUI::TestGold);
    EXPECT_EQ(tester->testerText->GetText(), "Gold Added!");
    EXPECT_EQ(tester->totalCurrencyText->GetText(), "<sprite=0>1M");
    EXPECT_EQ(Objects().coinText->GetText(), "1M");
    // The starting 500 plus 1,000,000 is stored in full, although the labels shorten the same
    // amount to 1M.
    EXPECT_EQ(Engine::Preferences::GetString("PlayerCurrency"), "1000500");

    Tap(*tester->addGoldButton);
    EXPECT_EQ(Game().TotalPlayerCurrency(), before + 2 * UI::TesterUI::TestGold);
    EXPECT_EQ(Engine::Preferences::GetString("PlayerCurrency"), "2000500");
}

TEST_F(TesterUITest, ResetLeavesNoEntryLoadsTheDefaultsAndQuits)
{
    Game().SetTotalCurrency(12345.0);
    const char* integerKeys[] = {"CurrentLevel", "CurrentFormationLevel", "CurrentFormationId", "ConsecutiveWins", "ConsecutiveDefeats",
                                 "CurrentBossLevel", "AdSkipCount", "FirstTime", "MusicStatus", "UpgradeGroup_hero_damage_Level"};
    for (const char* key : integerKeys) {
        // Seven is a recognisable leftover. The keys are written by hand so that the reset has
        // something to remove for each of them.
        Engine::Preferences::SetInt(key, 7);
    }
    Engine::Preferences::SetString("TutorialState", "{}");
    Engine::Preferences::SetFloat("EnemyStatIncrease_Level_7", 0.5f);
    // A key outside the named game entries, so a reset that removed a fixed list of known keys
    // would leave it behind.
    Engine::Preferences::SetString("SomeOtherEntry", "left over");
    ASSERT_TRUE(Engine::Preferences::Save());
    Tap(*openerButton);
    Tap(*openerButton);
    Tap(*openerButton);

    tester->resetButton->onClick.Invoke();
    // The quit request may come some frames after the click, so frames are run until it appears.
    ASSERT_TRUE(world.StepUntil([this] { return world.Runtime().QuitRequested(); }));

    for (const char* key : integerKeys) {
        EXPECT_FALSE(Engine::Preferences::HasKey(key)) << key;
    }
    EXPECT_FALSE(Engine::Preferences::HasKey("TutorialState"));
    EXPECT_FALSE(Engine::Preferences::HasKey("EnemyStatIncrease_Level_7"));
    EXPECT_FALSE(Engine::Preferences::HasKey("SomeOtherEntry"));
    // The wallet in memory is back at 500 below, yet it must not have been written back to the
    // store.
    EXPECT_FALSE(Engine::Preferences::HasKey("PlayerCurrency"));
    // The load sets the map again, which stores the default map.
    EXPECT_EQ(Engine::Preferences::GetInt("MapIndex", 0), 0);
    EXPECT_EQ(Game().TotalPlayerCurrency(), 500.0);
    EXPECT_EQ(Objects().coinText->GetText(), "500");
    EXPECT_EQ(tester->totalCurrencyText->GetText(), "<sprite=0>500");
}

}
}

#endif
