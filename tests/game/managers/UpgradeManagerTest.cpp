/*
 * Checks the upgrade catalogue in the loaded main scene: the value and price of an item at a
 * level, buying it, and storing levels in the preferences and reading them back. Groups are looked
 * up by id and items within a group, and an item's CurrentLevel is the state that the tests share
 * with the manager. Many cases write that level directly to reach a situation without paying for
 * it, then ask for values, try a purchase or load. Purchases also involve the wallet in
 * GameManager, so refusals are checked on the wallet, the answer and the stored keys together.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/ui/Text.h"
#include "game/core/StringConstants.h"
#include "game/managers/UpgradeManager.h"
#include "tests/support/LogCapture.h"

#include <cmath>
#include <string>

namespace GameTests {
namespace {

using Core::StringConstants;
using Managers::UpgradeManager;

class UpgradeCatalogueTest : public MainSceneTest {
protected:
    static UpgradeManager& Upgrades() { return *UpgradeManager::Instance(); }
    // Sets the level without charging or saving. Both ids must exist, since Find gives null for an
    // unknown item and the result is dereferenced.
    static void SetLevel(const char* group, const char* item, int level)
    {
        Upgrades().FindGroup(group)->Find(item)->CurrentLevel = level;
    }
};

// The price is what the next level costs when the item stands at the given level.
struct ValueCase {
    const char* group;
    const char* item;
    int level;
    float value;
    double price;
};

TEST_F(UpgradeCatalogueTest, ValuesAndPricesFollowTheLevel)
{
    // Prices grow by a fifth per level: 220, 264, 316.8. Hero damage grows linearly by a tenth of
    // its base: 30, 33, 36. The attack rate is a cooldown and is divided instead: 1.8 / (1 + 0.05
    // * (level - 1)), which gives 1.5 at level 5 and 0.9 at level 21.
    const ValueCase cases[] = {
        {StringConstants::Hero, StringConstants::Damage, 1, 30.0f, 220.0},
        {StringConstants::Hero, StringConstants::Damage, 2, 33.0f, 264.0},
        {StringConstants::Hero, StringConstants::Damage, 3, 36.0f, 316.8},
        {StringConstants::Pawn, StringConstants::Hp, 1, 100.0f, 80.0},
        {StringConstants::Pawn, StringConstants::Hp, 3, 120.0f, 115.2},
        {StringConstants::Archer, StringConstants::AttackRate, 1, 2.0f, 140.0},
        {StringConstants::Hero, StringConstants::AttackRate, 2, 1.8f / 1.05f, 288.0},
        {StringConstants::Hero, StringConstants::AttackRate, 5, 1.5f, 240.0 * std::pow(1.2, 4)},
        {StringConstants::Hero, StringConstants::AttackRate, 21, 0.9f, 240.0 * std::pow(1.2, 20)},
        {StringConstants::Energy, StringConstants::RegenRate, 1, 0.2f, 100.0},
        {StringConstants::Energy, StringConstants::RegenRate, 6, 0.3f, 100.0 * std::pow(1.2, 5)},
        {StringConstants::Grenade, StringConstants::GrenadeDamage, 2, 57.5f, 300.0},
        {StringConstants::Unit, StringConstants::Capacity, 1, 15.0f, 100.0},
        {StringConstants::CatapultVolley, StringConstants::Damage, 4, 13.0f, 300.0 * std::pow(1.2, 3)},
    };
    for (const ValueCase& c : cases) {
        SetLevel(c.group, c.item, c.level);
        const auto* group = Upgrades().FindGroup(c.group);
        EXPECT_NEAR(Upgrades().GetUpgrades(c.group, c.item), c.value, 1e-4f) << c.group << "/" << c.item << " " << c.level;
        // The tolerance is relative for prices because they span a wide range: 240 * 1.2^20 is
        // already about 9200.
        EXPECT_NEAR(group->GetUpgradeCost(c.item), c.price, 1e-3 * c.price) << c.group << "/" << c.item << " " << c.level;
    }
}

TEST_F(UpgradeCatalogueTest, UnknownIdsAnswerNeutralValues)
{
    EXPECT_EQ(Upgrades().GetUpgrades("dragon", StringConstants::Damage), 0.0f);
    const auto* hero = Upgrades().FindGroup(StringConstants::Hero);
    EXPECT_EQ(hero->GetUpgradeValue("wings"), 0.0f);
    // An unknown item costs 0, which a wallet could always pay, so a purchase has to refuse it for
    // another reason than the price.
    EXPECT_EQ(hero->GetUpgradeCost("wings"), 0.0);
    EXPECT_EQ(hero->GetUpgradeName("wings"), "undefined");
    EXPECT_EQ(hero->GetUpgradeName(StringConstants::AttackRate), "ATTACK SPEED");
}

TEST_F(UpgradeCatalogueTest, BuyingRaisesTheLevelChargesTheWalletAndSavesTheWholeGroup)
{
    // Exactly the price at level 1: a wallet that just matches is enough and ends at zero.
    Game().SetTotalCurrency(220.0);
    ASSERT_TRUE(Upgrades().TryPurchase(StringConstants::Hero, StringConstants::Damage, false));

    EXPECT_EQ(Game().TotalPlayerCurrency(), 0.0);
    EXPECT_EQ(Objects().coinText->GetText(), "0");
    EXPECT_EQ(Upgrades().FindGroup(StringConstants::Hero)->Find(StringConstants::Damage)->CurrentLevel, 2);
    EXPECT_EQ(Engine::Preferences::GetInt("UpgradeGroup_hero_damage_Level"), 2);
    // The other items of the group are written as well, at their unchanged level 1, while the pawn
    // group gets no key.
    EXPECT_EQ(Engine::Preferences::GetInt("UpgradeGroup_hero_hp_Level"), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("UpgradeGroup_hero_attack_rate_Level"), 1);
    EXPECT_EQ(Engine::Preferences::GetString("PlayerCurrency"), "0");
    EXPECT_FALSE(Engine::Preferences::HasKey("UpgradeGroup_pawn_damage_Level"));
}

struct RefusedCase {
    const char* name;
    const char* group;
    const char* item;
    int level;
    // When true, the purchase is only asked about: the answer is yes, but nothing is charged,
    // raised or saved.
    bool checking;
};

class RefusedPurchaseTest : public UpgradeCatalogueTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPurchaseTest, ChargesNothingAndSavesNothing)
{
    const RefusedCase& c = GetParam();
    // Rich enough for any finite price in these cases, so a refusal is not due to a short wallet.
    Game().SetTotalCurrency(1e300);
    // Deleted after the wallet is set, so a key found later can only come from the purchase.
    Engine::Preferences::DeleteKey("PlayerCurrency");
    // Rows with an unknown id stay at level 1 and skip SetLevel, which could not find their item.
    if (c.level > 1) {
        SetLevel(c.group, c.item, c.level);
    }
    const bool answer = Upgrades().TryPurchase(c.group, c.item, c.checking);

    EXPECT_EQ(answer, c.checking);
    EXPECT_EQ(Game().TotalPlayerCurrency(), 1e300);
    EXPECT_FALSE(Engine::Preferences::HasKey("PlayerCurrency"));
    EXPECT_FALSE(Engine::Preferences::HasKey("UpgradeGroup_hero_damage_Level"));
}

// At level 1000000 the price of 220 * 1.2^999999 overflows a double to infinity, which even 1e300
// cannot pay.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedPurchaseTest,
                         ::testing::Values(RefusedCase{"UnknownGroup", "dragon", StringConstants::Damage, 1, false},
                                           RefusedCase{"UnknownItem", StringConstants::Hero, "wings", 1, false},
                                           RefusedCase{"InfinitePrice", StringConstants::Hero, StringConstants::Damage, 1000000, false},
                                           RefusedCase{"CheckingOnly", StringConstants::Hero, StringConstants::Damage, 1, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(UpgradeCatalogueTest, AShortWalletBuysNothing)
{
    // One hundredth below the price of 220, the counterpart to the exact match above.
    Game().SetTotalCurrency(219.99);
    EXPECT_FALSE(Upgrades().TryPurchase(StringConstants::Hero, StringConstants::Damage, false));
    EXPECT_EQ(Game().TotalPlayerCurrency(), 219.99);
    EXPECT_EQ(Upgrades().FindGroup(StringConstants::Hero)->Find(StringConstants::Damage)->CurrentLevel, 1);
}

TEST_F(UpgradeCatalogueTest, LoadingTakesStoredLevelsAndIgnoresUnknownOrBadOnes)
{
    Engine::Preferences::SetInt("UpgradeGroup_pawn_hp_Level", 4);
    Engine::Preferences::SetInt("UpgradeGroup_pawn_wings_Level", 9);
    Engine::Preferences::SetInt("UpgradeGroup_archer_damage_Level", -3);
    // The checks follow without a step, so the levels must be in place when the call returns.
    Upgrades().LoadUpgrades().Forget();

    EXPECT_EQ(Upgrades().FindGroup(StringConstants::Pawn)->Find(StringConstants::Hp)->CurrentLevel, 4);
    EXPECT_EQ(Upgrades().FindGroup(StringConstants::Pawn)->Find(StringConstants::Damage)->CurrentLevel, 1);
    // A negative stored level leaves the item at level 1.
    EXPECT_EQ(Upgrades().FindGroup(StringConstants::Archer)->Find(StringConstants::Damage)->CurrentLevel, 1);
    // A stored key does not add an item to the catalogue.
    EXPECT_EQ(Upgrades().FindGroup(StringConstants::Pawn)->Find("wings"), nullptr);
}

// A level past the last purchase would give absurd values (a hero cooldown of 1.8e-8 s at level 2e9).
TEST_F(UpgradeCatalogueTest, StoredLevelsAreAcceptedUpToTheHighestPurchasesReach)
{
    auto& hero = *Upgrades().FindGroup(StringConstants::Hero);
    // The highest level is the first one whose price is infinite. The level below it still has a
    // finite price, so it can be reached by buying but not passed.
    const int highest = Managers::UpgradeGroup::HighestLevel(*hero.Find(StringConstants::AttackRate));
    SetLevel(StringConstants::Hero, StringConstants::AttackRate, highest - 1);
    ASSERT_TRUE(std::isfinite(hero.GetUpgradeCost(StringConstants::AttackRate)));
    SetLevel(StringConstants::Hero, StringConstants::AttackRate, highest);
    ASSERT_FALSE(std::isfinite(hero.GetUpgradeCost(StringConstants::AttackRate)));

    TestSupport::LogCapture log;
    // The order matters: the first round leaves the item at the highest level, so the 1 expected
    // in the second shows that a level beyond it resets the item instead of leaving it as it was.
    for (const int stored : {highest, highest + 1}) {
        Engine::Preferences::SetInt("UpgradeGroup_hero_attack_rate_Level", stored);
        Upgrades().LoadUpgrades().Forget();
        EXPECT_EQ(hero.Find(StringConstants::AttackRate)->CurrentLevel, stored == highest ? highest : 1) << stored;
    }
    // Two loads, one warning: the level that is just acceptable is taken silently.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u);
}

TEST_F(UpgradeCatalogueTest, GroupsKeepTheMenuOrder)
{
    std::string order;
    // The expected order is not alphabetical, as hero comes before archer, so a container sorted
    // by id would fail here.
    for (const auto& [id, group] : Upgrades().UpgradeGroups) {
        order += id + " ";
    }
    EXPECT_EQ(order, "hero pawn archer catapult unit energy grenade fireVolley catapultVolley ");
}

}
}
