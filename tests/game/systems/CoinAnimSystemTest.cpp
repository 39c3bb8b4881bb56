/*
 * Checks how a sum of gold is split over flying coins and how it reaches the level's currency. The
 * parameterised test works on the split alone, with no world behind it. The flight tests spawn
 * coins in the battle fixture's world and step it until the animation reports that it is done,
 * then read the currency.
 */
#include "game/systems/CoinAnimSystem.h"
#include "tests/game/battle/BattleFixture.h"

#include <cmath>

namespace GameTests {
namespace {

using Systems::CoinAnimSystem;

struct CoinCase {
    const char* name;
    double amount;
    int coins;
};

class CoinCreditTest : public ::testing::TestWithParam<CoinCase> {};

TEST_P(CoinCreditTest, CoinsCreditExactlyTheAmountAndTheTotalNeverFalls)
{
    const CoinCase& c = GetParam();
    double total = 0.0;
    for (int k = 1; k <= c.coins; ++k) {
        const double credit = CoinAnimSystem::CreditOfCoin(c.amount, c.coins, k);
        EXPECT_GE(credit, 0.0);
        EXPECT_EQ(credit, std::floor(credit));
        total += credit;
        // The running total is the rounded share so far, so rounding errors cannot pile up: 10 in
        // three coins gives totals 3, 7, 10 and credits 3, 4, 3. With 1 in three, the credits are
        // 0, 1, 0.
        EXPECT_EQ(total, std::round(k * c.amount / c.coins));
    }
    EXPECT_EQ(total, std::round(c.amount));
}

INSTANTIATE_TEST_SUITE_P(Spawns, CoinCreditTest,
                         ::testing::Values(CoinCase{"TenInThree", 10.0, 3}, CoinCase{"OneInThree", 1.0, 3},
                                           CoinCase{"PawnAtLevelThreeInTwo", 22.0, 2},
                                           CoinCase{"ClaimInNinetyNine", 1234.0, 99}, CoinCase{"Nothing", 0.0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class CoinFlightTest : public BattleFixture {};

TEST_F(CoinFlightTest, WorldCoinsRaiseTheLevelsGoldCoinByCoinUntilAllHaveLanded)
{
    CoinAnimSystem& coins = *CoinAnimSystem::Instance();
    ASSERT_TRUE(coins.isAnimDone);
    coins.SpawnCoinsAtPosition({0.0f, 1.0f, 0.0f}, 10.0, false).Forget();
    coins.SpawnCoinsAtPosition({1.0f, 1.0f, 0.0f}, 25.0, false).Forget();
    EXPECT_FALSE(coins.isAnimDone);
    double last = Game().EachLevelCurrency();
    // The condition also runs the check on each call, so a drop between two steps is caught even
    // if the final sum is right.
    ASSERT_TRUE(world.StepUntil([&] {
        const double now = Game().EachLevelCurrency();
        EXPECT_GE(now, last);
        last = now;
        return coins.isAnimDone;
    }, 600));
    EXPECT_EQ(Game().EachLevelCurrency(), 35.0);
    EXPECT_EQ(coins.ActiveCoins(), 0u);
}

TEST_F(CoinFlightTest, AfterTheMainMenuButtonCoinsCreditNothingUntilTheNextSpawn)
{
    CoinAnimSystem& coins = *CoinAnimSystem::Instance();
    coins.SpawnCoinsAtPosition({0.0f, 1.0f, 0.0f}, 10.0, false).Forget();
    // Raised after the spawn, so the test covers coins already under way; the animation must still
    // finish although nothing is credited.
    coins.isMainMenuClicked = true;
    ASSERT_TRUE(world.StepUntil([&] { return coins.isAnimDone; }, 600));
    EXPECT_EQ(Game().EachLevelCurrency(), 0.0);
}

}
}
