/*
 * Exercises the upgrade menu from its layout and texts to buying by tap, by hold and by direct
 * call. Pointer tests press at a button's centre through the event system and run frames, so the
 * outcome depends on how long the press lasts and whether the pointer stays on the button. Other
 * tests call the row's purchase method to leave input out of it. Results are compared in the
 * upgrade manager's levels, the stored preferences, the wallet and the row texts.
 */
#include "tests/game/ui/UpgradeMenuFixture.h"

#include "engine/prefs/Preferences.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/Utils.h"
#include "game/managers/UpgradeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UpgradeButton.h"
#include "game/ui/UpgradeItemUI.h"

#include <vector>

namespace GameTests {
namespace {

// A missing entry reads as level 1, the level of an upgrade that was never bought.
int StoredLevel(const std::string& group, const std::string& item)
{
    return Engine::Preferences::GetInt("UpgradeGroup_" + group + "_" + item + "_Level", 1);
}

// Reads the level held in memory, to be compared with the stored one. Both names must exist, since
// the lookups are dereferenced unchecked.
int Level(const std::string& group, const std::string& item)
{
    return Managers::UpgradeManager::Instance()->FindGroup(group)->Find(item)->CurrentLevel;
}

bool IsWhite(const Engine::Text& text) { return text.GetColor() == Engine::Color::White(); }

TEST_F(UpgradeMenuFixture, OneCardPerGroupInCatalogueOrderWithoutEnergyAndUnit)
{
    std::vector<std::string> groups;
    for (const auto& child : Grid().contentRectTransform->Object().Children()) {
        const auto* card = child->GetComponent<UI::UpgradeItemUI>();
        ASSERT_NE(card, nullptr);
        groups.push_back(card->GroupId());
        EXPECT_NE(card->upgradeClassImage->GetSprite(), nullptr) << card->GroupId() << " has no picture";
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"hero", "pawn", "archer", "catapult", "grenade", "fireVolley", "catapultVolley"}));
    ASSERT_EQ(Grid().attackRateContainers.size(), 4u);
    // Hero takes rows 0 to 2 and pawn rows 3 to 5, with attack speed last in each.
    EXPECT_EQ(Grid().attackRateContainers[1].Get(), &Row(5)) << "the pawn's attack speed is the sixth row";
}

struct RowCase {
    int row;
    const char* name;
    const char* stat;
    const char* cost;
};

TEST_F(UpgradeMenuFixture, RowTextsAndPricesAtLevelOne)
{
    const RowCase cases[] = {
        {0, "DAMAGE", "30", "<sprite=0>220"},
        {1, "HEALTH", "200", "<sprite=0>200"},
        {2, "ATTACK SPEED", "17 DMG/S", "<sprite=0>240"},
        {3, "DAMAGE", "20", "<sprite=0>100"},
        {5, "ATTACK SPEED", "13 DMG/S", "<sprite=0>120"},
        {12, "DAMAGE", "50", "<sprite=0>250"},
        {13, "BURN DAMAGE", "5 DMG/S", nullptr},
        {14, "BURN DAMAGE", "10 DMG/S", nullptr},
    };
    // Attack speed rows show damage divided by the attack interval: hero 30 / 1.8 = 16.7, shown as
    // 17. A null cost in the table means that the price of that row is not compared.
    for (const RowCase& c : cases) {
        EXPECT_EQ(Row(c.row).upgradeNameText->GetText(), c.name) << "row " << c.row;
        EXPECT_EQ(Stat(c.row), c.stat) << "row " << c.row;
        if (c.cost != nullptr) {
            EXPECT_EQ(Cost(c.row), c.cost) << "row " << c.row;
        }
    }
    EXPECT_EQ(Grid().totalCoinText->GetText(), "<sprite=0>" + Core::Utils::FormatCurrency(Core::Utils::ToInt64(Game().TotalPlayerCurrency())));
}

TEST_F(UpgradeMenuFixture, TapBuysOneLevelAndStoresItWithTheWallet)
{
    SetWallet(10000.0);
    const Engine::Vector2 centre = CentreOf(BuyButton(0));
    Events().PointerDown(0, centre);
    world.Step();
    Events().PointerUp(0, centre);
    world.Step();
    EXPECT_EQ(Level("hero", "damage"), 2);
    EXPECT_EQ(StoredLevel("hero", "damage"), 2);
    // 10000 less the price of 220. The next price is 220 × 1.2 = 264, damage grows to 30 × 1.1 =
    // 33, and 33 / 1.8 = 18.3 gives the 18 checked last.
    EXPECT_EQ(Game().TotalPlayerCurrency(), 9780.0);
    EXPECT_EQ(Engine::Preferences::GetString("PlayerCurrency"), "9780");
    EXPECT_EQ(Grid().totalCoinText->GetText(), "<sprite=0>9.78K");
    EXPECT_EQ(Stat(0), "33");
    EXPECT_EQ(Cost(0), "<sprite=0>264");
    EXPECT_EQ(Stat(2), "18 DMG/S") << "the damage per second follows the damage";
}

TEST_F(UpgradeMenuFixture, BuyingDamageRefreshesEveryAttackSpeedRow)
{
    SetWallet(10000.0);
    // Setting the level directly refreshes no text. The pawn purchase that follows must therefore
    // update the hero's row too, not just its own group's.
    Managers::UpgradeManager::Instance()->FindGroup("hero")->Find("damage")->CurrentLevel = 5;
    Row(3).PerformUpgrade();
    EXPECT_EQ(Level("pawn", "damage"), 2);
    // Hero damage at level 5 is 30 × 1.4 = 42; ÷ 1.8 = 23.3.
    EXPECT_EQ(Stat(2), "23 DMG/S");
}

TEST_F(UpgradeMenuFixture, HoldBuysAtAboutSixTenthsThenEveryTenthAndTheReleaseBuysNothingMore)
{
    SetWallet(1e9);
    const Engine::Vector2 centre = CentreOf(BuyButton(1));
    Events().PointerDown(0, centre);
    int frames = 0;
    // The frame limit keeps the loop finite if the hold never buys; the range check below then
    // fails.
    while (Level("hero", "hp") == 1 && frames < 120) {
        world.Step();
        ++frames;
    }
    // At 60 frames a second, 0.6 s is about 36 frames; the range leaves room for rounding in the
    // summed frame times.
    EXPECT_GE(frames, 35);
    EXPECT_LE(frames, 38);
    world.Step(30);
    const int held = Level("hero", "hp");
    // Half a second more at one purchase per six or seven frames adds four or five levels to level
    // 2.
    EXPECT_GE(held, 6);
    EXPECT_LE(held, 7);
    Events().PointerUp(0, centre);
    world.Step();
    EXPECT_EQ(Level("hero", "hp"), held) << "the release that ends a hold is no purchase";
    EXPECT_EQ(StoredLevel("hero", "hp"), held);

    Events().PointerDown(0, centre);
    // Ten frames are about 0.17 s, too short for a repeat, so this purchase comes from the
    // release.
    world.Step(10);
    Events().PointerUp(0, centre);
    world.Step();
    EXPECT_EQ(Level("hero", "hp"), held + 1) << "a tap after a hold still buys once";
}

TEST_F(UpgradeMenuFixture, DragThatScrollsTheListEndsTheHold)
{
    SetWallet(1e9);
    const Engine::Vector2 centre = CentreOf(BuyButton(3));
    Events().PointerDown(0, centre);
    // Twenty frames are about 0.33 s, so the drag begins before the first repeat is due. The 60
    // frames after it would be enough for several purchases if the hold went on.
    world.Step(20);
    Events().PointerMove(0, centre + Engine::Vector2{0.0f, 120.0f});
    world.Step(60);
    EXPECT_FALSE(Row(3).upgradeButtonScr->IsHolding());
    Events().PointerUp(0, centre + Engine::Vector2{0.0f, 120.0f});
    world.Step();
    EXPECT_EQ(Level("pawn", "damage"), 1);
}

TEST_F(UpgradeMenuFixture, ButtonMovedAwayFromTheHeldPointerEndsTheHold)
{
    SetWallet(1e9);
    const Engine::Vector2 centre = CentreOf(BuyButton(0));
    Events().PointerDown(0, centre);
    world.Step(10);
    // The list glides on under a finger that came down on a button.
    Engine::RectTransform& content = *Grid().contentRectTransform.Get();
    // The pointer stays where it is and the button moves from under it, so no pointer event
    // announces the change; the hold has to notice by itself.
    content.SetAnchoredPosition(content.AnchoredPosition() + Engine::Vector2{0.0f, 400.0f});
    world.Step(60);
    EXPECT_EQ(Level("hero", "damage"), 1);
    Events().PointerUp(0, centre);
}

TEST_F(UpgradeMenuFixture, HoldNeverBuysThroughAButtonThatIsNotInteractable)
{
    SetWallet(1e9);
    // The wallet is full, so the disabled button is the one thing that can prevent a purchase. The
    // 90 frames reach well past the first repeat.
    Row(0).DisableYourself();
    const Engine::Vector2 centre = CentreOf(BuyButton(0));
    Events().PointerDown(0, centre);
    world.Step(90);
    Events().PointerUp(0, centre);
    world.Step();
    EXPECT_EQ(Level("hero", "damage"), 1);
    EXPECT_TRUE(IsWhite(*Row(0).costText.Get())) << "no refusal either";
}

TEST_F(UpgradeMenuFixture, HoldStopsWhenTheGoldRunsOut)
{
    // Levels 2 and 3 of the hero's damage cost 220 and 264.
    SetWallet(484.0);
    const Engine::Vector2 centre = CentreOf(BuyButton(0));
    Events().PointerDown(0, centre);
    world.Step(120);
    EXPECT_EQ(Level("hero", "damage"), 3);
    EXPECT_FALSE(BuyButton(0).Interactable());
    EXPECT_TRUE(Row(0).interactableMask->ActiveSelf());
    EXPECT_FALSE(Row(0).upgradeButtonScr->IsHolding());
    Events().PointerUp(0, centre);
    world.Step();
    EXPECT_EQ(Game().TotalPlayerCurrency(), 0.0);
}

TEST_F(UpgradeMenuFixture, RefusalTurnsPriceAndWalletRedUntilTheShakeEnds)
{
    SetWallet(0.0);
    // Calling the purchase directly reaches the refusal even though the empty wallet may have made
    // the button unusable.
    Row(0).PerformUpgrade();
    EXPECT_EQ(Row(0).costText->GetColor(), Engine::Color::Red());
    EXPECT_EQ(Grid().totalCoinText->GetColor(), Engine::Color::Red());
    world.Step(45);
    EXPECT_TRUE(IsWhite(*Row(0).costText.Get()));
    EXPECT_TRUE(IsWhite(*Grid().totalCoinText.Get()));
    EXPECT_EQ(Level("hero", "damage"), 1);
}

TEST_F(UpgradeMenuFixture, PriceTurnedRedReturnsToWhiteWhenItsShakeIsCutShort)
{
    SetWallet(0.0);
    Row(0).PerformUpgrade();
    world.Step(10);
    Row(1).PerformUpgrade();
    // Checked without running a frame: the second refusal must restore the first row's price as it
    // interrupts that shake, or the price would stay red.
    EXPECT_TRUE(IsWhite(*Row(0).costText.Get())) << "the first refusal's shake was cut short";
    EXPECT_EQ(Row(1).costText->GetColor(), Engine::Color::Red());
    world.Step(45);
    EXPECT_TRUE(IsWhite(*Row(1).costText.Get()));
    EXPECT_TRUE(IsWhite(*Grid().totalCoinText.Get()));
}

TEST_F(UpgradeMenuFixture, TutorialHearsEachSuccessfulPurchaseOnce)
{
    Tutorial::TutorialManager::Instance()->tutorialActive = true;
    // A false event adds 100 instead of 1, so a total of 1 proves one successful report and no
    // failed one. The wallet pays for a single level and the second call is refused.
    int made = 0;
    (void)Grid().OnUpgradeMade.Subscribe([&made](bool value) { made += value ? 1 : 100; });
    SetWallet(220.0);
    Row(0).PerformUpgrade();
    Row(0).PerformUpgrade();
    EXPECT_EQ(made, 1);
}

TEST_F(UpgradeMenuFixture, UpgradeLessonKeepsTheRowsItDisabled)
{
    SetWallet(1e9);
    auto* tutorial = Tutorial::TutorialManager::Instance();
    tutorial->teachingUpgrade = true;
    // Gold is plentiful, so a purchase that refreshed every row by price alone would enable this
    // one again.
    Row(4).DisableYourself();
    Row(3).PerformUpgrade();
    EXPECT_EQ(Level("pawn", "damage"), 2);
    EXPECT_FALSE(BuyButton(4).Interactable());
    tutorial->teachingUpgrade = false;
}

TEST_F(UpgradeMenuFixture, ListIsLaidOutOnceAndCostsNoLayoutWorkAfter)
{
    const auto& cards = Grid().contentRectTransform->Object().Children();
    // A start far above the screen lets the first card pass. Corner 1 is an upper corner and
    // corner 0 a lower one, so each card's top may touch the bottom of the card before it but not
    // rise above it.
    float previousBottom = 1e9f;
    for (const auto& card : cards) {
        const auto corners = card->GetComponent<Engine::RectTransform>()->WorldCorners();
        EXPECT_LE(corners[1].y, previousBottom) << card->Name() << " overlaps the card above";
        EXPECT_GT(corners[1].y - corners[0].y, 250.0f) << "the card is sized to its rows";
        previousBottom = corners[0].y;
        // Cards keep their size with the layout components switched off, so later text changes
        // cause no new layout pass.
        EXPECT_FALSE(card->GetComponent<Engine::VerticalLayoutGroup>()->Enabled());
        EXPECT_FALSE(card->GetComponent<Engine::ContentSizeFitter>()->Enabled());
    }
    EXPECT_FALSE(Grid().contentRectTransform->GetComponent<Engine::VerticalLayoutGroup>()->Enabled());
}

}
}
