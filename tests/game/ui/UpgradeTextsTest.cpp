/*
 * Checks the pure text helpers of the upgrade menu: rounding, stat values, prices and the energy
 * rate. No scene or runtime is needed, as each helper is called with plain values or with a small
 * group built here. Most checks sit on boundaries, such as exact halves, values outside the
 * integer range and a changed global locale.
 */
#include "game/ui/UpgradeTexts.h"

#include "game/managers/UpgradeGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>

namespace GameTests {
namespace {

using UI::UpgradeTexts;

struct RoundCase {
    float value;
    std::int32_t rounded;
};

TEST(UpgradeTextsTest, RoundsHalvesToTheEvenNeighbourWithinThe32BitRange)
{
    const RoundCase cases[] = {
        {12.5f, 12}, {13.5f, 14}, {2.5f, 2}, {16.6667f, 17}, {16.4f, 16}, {-2.5f, -2}, {-3.5f, -4}, {0.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {1e12f, std::numeric_limits<std::int32_t>::max()},
        {-1e12f, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
    };
    // NaN gives 0, and values outside the range are held at its limits, because converting such a
    // float straight to an integer is undefined in C++.
    for (const RoundCase& c : cases) {
        EXPECT_EQ(UpgradeTexts::RoundHalfEven(c.value), c.rounded) << c.value;
    }
}

// Builds a group with just the two entries that the stat text needs. Nothing is bought, so the
// base values passed in are the ones shown.
Managers::UpgradeGroup Group(const std::string& id, float damage, float attackRate)
{
    return Managers::UpgradeGroup(id, "TEST", 100,
                                  {{"damage", Managers::UpgradeInfo("DAMAGE", damage, 1.1f, 100.0f)},
                                   {"attack_rate", Managers::UpgradeInfo("ATTACK SPEED", attackRate, 0.95f, 100.0f)}});
}

struct StatCase {
    const char* name;
    std::string groupId;
    float damage;
    float attackRate;
    std::string key;
    std::string text;
};

TEST(UpgradeTextsTest, StatTextShowsDamagePerSecondForAttackSpeedAndSkills)
{
    const StatCase cases[] = {
        {"exact half goes down to even", "pawn", 25.0f, 2.0f, "attack_rate", "12 DMG/S"},
        {"exact half goes up to even", "pawn", 27.0f, 2.0f, "attack_rate", "14 DMG/S"},
        {"attack speed of a skill group", "fireVolley", 9.0f, 2.0f, "attack_rate", "4 DMG/S"},
        {"plain value", "pawn", 30.4f, 2.0f, "damage", "30"},
        {"fire volley burn", "fireVolley", 5.0f, 2.0f, "damage", "5 DMG/S"},
        {"catapult volley burn", "catapultVolley", 12.0f, 2.0f, "damage", "12 DMG/S"},
        {"unknown key reads 0", "hero", 30.0f, 2.0f, "speed", "0"},
    };
    // With an interval of 2, damage 25 gives 12.5 and reads 12, while 27 gives 13.5 and reads 14.
    // The volley groups' own damage is shown per second without any division, so 5 stays 5.
    for (const StatCase& c : cases) {
        EXPECT_EQ(UpgradeTexts::StatText(Group(c.groupId, c.damage, c.attackRate), c.key), c.text) << c.name;
    }
}

TEST(UpgradeTextsTest, PricesCarryTheCoinSpriteAndAreCutTowardZero)
{
    EXPECT_EQ(UpgradeTexts::CostText(220.0), "<sprite=0>220");
    // Rounding to the nearest would give 317 here; the fraction is dropped instead.
    EXPECT_EQ(UpgradeTexts::CostText(316.8), "<sprite=0>316");
    EXPECT_EQ(UpgradeTexts::CostText(1234.9), "<sprite=0>1.23K");
}

// A locale that writes decimals with a comma.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(UpgradeTextsTest, EnergyRateHasTwoDecimalsAndAPointWhateverTheLocale)
{
    // The locale takes ownership of the new facet and deletes it with its last user. The change
    // affects the whole process, so the previous locale is kept to be restored.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(UpgradeTexts::EnergyRateText(0.2f), "0.20/s");
    EXPECT_EQ(UpgradeTexts::EnergyRateText(0.22f), "0.22/s");
    EXPECT_EQ(UpgradeTexts::EnergyRateText(1.0f), "1.00/s");
    // Seven steps of 0.02 above 0.2 make 0.34, and any float error in the sum must vanish in the
    // two decimals.
    EXPECT_EQ(UpgradeTexts::EnergyRateText(0.2f + 0.02f * 7.0f), "0.34/s");
    // The checks above do not abort the test when they fail, so this line is still reached and
    // later tests get the old locale.
    std::locale::global(previous);
}

}
}
