/*
 * Checks what a boss level puts on the field and how that is taken away again. Levels are set up
 * through the fixture and the spawned enemies are compared by kind, place, strength and weight;
 * that weight is also what the player gets to spend. The remaining tests leave a level by the back
 * button, by the settings, by a failed set-up and by a won battle, and look at what stays in the
 * scene, in memory and in the store.
 */
#include "tests/game/systems/BossLevelFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/NumericConstants.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UnitManager.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace GameTests {
namespace {

using UnitType = Characters::Unit::UnitType;

[[nodiscard]] Engine::Vector3 PositionOf(const Characters::Unit& unit) { return unit.GetTransform().Position(); }

// Positions sorted by x, then y.
std::vector<Engine::Vector3> Positions(const std::vector<Characters::Unit*>& units)
{
    std::vector<Engine::Vector3> positions;
    for (const Characters::Unit* unit : units) {
        positions.push_back(PositionOf(*unit));
    }
    // The front is thus the lowest unit of the leftmost column and the back the highest of the
    // rightmost one, whatever order the units were spawned in.
    std::sort(positions.begin(), positions.end(), [](Engine::Vector3 a, Engine::Vector3 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return positions;
}

// Leaves z out; the tolerance takes up float rounding in the computed places.
void ExpectAt(Engine::Vector3 actual, float x, float y)
{
    EXPECT_NEAR(actual.x, x, 1e-5f);
    EXPECT_NEAR(actual.y, y, 1e-5f);
}

struct EscortCase {
    const char* name;
    int level;
    int pawns;
    int archers;
    int catapults;
    // The escort's weight: pawn 1, archer 2, catapult 6; the boss does not count.
    int capacity;
};

class BossEscortTest : public BossLevelFixture, public ::testing::WithParamInterface<EscortCase> {};

TEST_P(BossEscortTest, TheEscortFillsTheRowsCapacityAndGivesThePlayerItsWeight)
{
    const EscortCase& c = GetParam();
    SetUpBossLevel(c.level);
    const auto bosses = EnemiesOfType(UnitType::Boss);
    // Stops the test here if the boss is missing, since the next line indexes the list.
    ASSERT_EQ(bosses.size(), 1u);
    ExpectAt(PositionOf(*bosses[0]), 0.0f, 3.2f);
    EXPECT_EQ(EnemiesOfType(UnitType::Pawn).size(), static_cast<std::size_t>(c.pawns));
    EXPECT_EQ(EnemiesOfType(UnitType::Archer).size(), static_cast<std::size_t>(c.archers));
    EXPECT_EQ(EnemiesOfType(UnitType::Catapult).size(), static_cast<std::size_t>(c.catapults));
    // The weights add up as 11 + 4 × 2 = 19 at level 1, 12 + 5 × 2 = 22 at level 2 and 30 + 20 × 2
    // + 8 × 6 = 118 at level 100. The player gets what was really placed, so the one point of
    // level 1's 20 that bought nothing is not handed over.
    EXPECT_EQ(Managers::BattleManager::Instance()->RemainingCapacity(), c.capacity);
    // This counter reads zero once the set-up is done; the battle manager holds the number that
    // counts.
    EXPECT_EQ(Bosses().PlayerCapacity, 0);
    ExpectAt(Objects().hero->GetTransform().Position(), 0.0f, -3.0f);
    for (const Characters::Unit* unit : Enemies()) {
        EXPECT_EQ(unit->GetTransform().Parent(), &Objects().mainMapCanvas->GetTransform());
        EXPECT_TRUE(unit->IsRegistered()) << "every enemy joins the battle";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BossEscortTest,
                         ::testing::Values(EscortCase{"Level1", 1, 11, 4, 0, 19}, EscortCase{"Level2", 2, 12, 5, 0, 22},
                                           EscortCase{"Level100", 100, 30, 20, 8, 118}),
                         [](const ::testing::TestParamInfo<EscortCase>& info) { return info.param.name; });

TEST_F(BossLevelFixture, TheEscortStandsInASquareTwoTrianglesAndALine)
{
    SetUpBossLevel(1);
    // Eleven pawns: a square of side 4 around (0, 1.2), three rows from the bottom.
    const auto pawns = Positions(EnemiesOfType(UnitType::Pawn));
    // Columns are 0.75 apart, so four of them reach 1.125 to either side of the centre.
    ExpectAt(pawns.front(), -1.125f, 0.45f);
    // Eleven pawns fill two rows of four and leave three for the third, so the rightmost column
    // ends at the second row, y = 0.95.
    ExpectAt(pawns.back(), 1.125f, 0.95f);
    // Two archers in each triangle, apex below, around (-1.5, 2.7) and (1.5, 2.7).
    const auto archers = Positions(EnemiesOfType(UnitType::Archer));
    ASSERT_EQ(archers.size(), 4u);
    // The second archer stands one row up, 0.5 higher and 0.25 to the left of the apex. Sorting by
    // x therefore puts it before the apex.
    ExpectAt(archers[0], -1.75f, 3.2f);
    ExpectAt(archers[1], -1.5f, 2.7f);
    ExpectAt(archers[2], 1.25f, 3.2f);
    ExpectAt(archers[3], 1.5f, 2.7f);

    // The first level is cleared before the next is set up, so its enemies cannot mix with those
    // of level 100.
    Objects().goBackButton->onClick.Invoke();
    world->Step();
    SetUpBossLevel(100);
    // Eight catapults in a line through (0, 4.7), 0.75 apart.
    const auto catapults = Positions(EnemiesOfType(UnitType::Catapult));
    ASSERT_EQ(catapults.size(), 8u);
    for (std::size_t i = 0; i < catapults.size(); ++i) {
        // The line runs from -2.625 to 2.625, seven gaps of 0.75 centred on zero.
        ExpectAt(catapults[i], -2.625f + 0.75f * static_cast<float>(i), 4.7f);
    }
}

TEST_F(BossLevelFixture, TheFactorScalesTheEscortAndOnlyTheBosssSpeedAndGoldWorth)
{
    SetUpBossLevel(1);
    const Characters::Unit& pawnAtOne = *EnemiesOfType(UnitType::Pawn).front();
    // The numbers are copied because the back button below destroys the pawn that the reference
    // points to. Level 1 serves as the plain measure, with its factor taken as one.
    const struct {
        float attack, maxHealth, speed;
    } plainPawn{pawnAtOne.attack, pawnAtOne.maxHealth, pawnAtOne.speed};
    const float plainBossSpeed = EnemiesOfType(UnitType::Boss).front()->speed;
    Objects().goBackButton->onClick.Invoke();
    world->Step();

    SetUpBossLevel(100);
    // The factor of level 100: attack and health grow fivefold, speed only by its square root,
    // about 2.24.
    const float m = 5.0f;
    for (const Characters::Unit* pawn : EnemiesOfType(UnitType::Pawn)) {
        EXPECT_FLOAT_EQ(pawn->attack, plainPawn.attack * m);
        EXPECT_FLOAT_EQ(pawn->maxHealth, plainPawn.maxHealth * m);
        // Current health has to grow along with the maximum, or the pawn would enter the battle
        // wounded.
        EXPECT_FLOAT_EQ(pawn->currentHealth, plainPawn.maxHealth * m);
        EXPECT_FLOAT_EQ(pawn->speed, plainPawn.speed * std::sqrt(m));
        EXPECT_EQ(pawn->unitGoldWorth, Systems::LevelCreatorSystem::CalculateEnemyGoldWorth(Core::NumericConstants::PawnGoldWorth, 100));
    }
    const Characters::Unit& boss = *EnemiesOfType(UnitType::Boss).front();
    // Attack, health and cooldown stay at the boss's constants even at level 100; its speed and
    // gold worth alone follow the level.
    EXPECT_EQ(boss.attack, Core::NumericConstants::BossBaseAttack);
    EXPECT_EQ(boss.maxHealth, Core::NumericConstants::BossBaseHealth);
    EXPECT_EQ(boss.currentHealth, Core::NumericConstants::BossBaseHealth);
    EXPECT_EQ(boss.attackCooldown, Core::NumericConstants::BossBaseAttackSpeedPerSec);
    EXPECT_FLOAT_EQ(boss.speed, plainBossSpeed * std::sqrt(m));
    EXPECT_EQ(boss.unitGoldWorth, Systems::LevelCreatorSystem::CalculateEnemyGoldWorth(
                                      Systems::LevelCreatorSystem::GetBaseGoldWorth(UnitType::Boss), 100));
}

TEST_F(BossLevelFixture, AnEscortKindOfWeightZeroLeavesItsCapacityToTheOthers)
{
    Bosses().pawnData.weight = 0;
    SetUpBossLevel(1);
    EXPECT_TRUE(EnemiesOfType(UnitType::Pawn).empty());
    // The whole 20 buys five archers (a ÷ 4) and one catapult with the 10 left.
    EXPECT_EQ(EnemiesOfType(UnitType::Archer).size(), 5u);
    EXPECT_EQ(EnemiesOfType(UnitType::Catapult).size(), 1u);
    // Five archers at 2 and a catapult at 6 make 16. The last 4 points are too few for another
    // catapult and stay unspent.
    EXPECT_EQ(Managers::BattleManager::Instance()->RemainingCapacity(), 16);
}

TEST_F(BossLevelFixture, AnUnknownLayoutIsLoggedAndLeadsBackToTheBossMenuWithAClearField)
{
    TestSupport::LogCapture log;
    // Seven matches no known layout, which makes the set-up fail on the archers.
    Bosses().archerData.formationType = static_cast<Systems::UnitData::FormationType>(7);
    Bosses().currentBossLevel = 1;
    // Called directly, as the fixture's helper expects the boss set-up state while this attempt
    // has to end in the boss menu.
    Bosses().SetupBossLevel();
    world->Step();
    EXPECT_EQ(Game().CurrentState(), GameState::BossMenu);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The boss level could not be set up (formationType)"));
    EXPECT_TRUE(Enemies().empty());
    // One listener is the button's normal state outside a boss level; quitting through the
    // settings returns to the same count.
    EXPECT_EQ(Objects().goBackButton->onClick.ListenerCount(), 1u);
    EXPECT_EQ(Objects().continueButton->onClick.ListenerCount(), 0u) << "nothing of the level stays bound";
}

TEST_F(BossLevelFixture, TheBackButtonClearsTheFieldAndKeepsTheBossLevel)
{
    SetUpBossLevel(3);
    auto& battle = *Managers::BattleManager::Instance();
    battle.SelectUnit(*Objects().pawnButton, Core::PrefabReferences::Instance()->pawnPrefab);
    battle.PlaceUnit({0.0f, -2.0f, 0.0f});
    // The placed pawn costs its weight of one, so the zero checked after going back shows that the
    // capacity was returned.
    ASSERT_EQ(battle.UsedCapacity(), 1);
    // Kept as a plain address to show that the very same hero stays, not a newly spawned one.
    Engine::GameObject* hero = Objects().hero.Get();

    Objects().goBackButton->onClick.Invoke();
    world->Step();
    EXPECT_EQ(Game().CurrentState(), GameState::BossMenu);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_TRUE(battle.playerUnits.empty());
    EXPECT_EQ(Engine::Runtime::Current().FindObjectsByType<Characters::Unit>().size(), 1u) << "only the hero stays";
    EXPECT_EQ(Objects().hero.Get(), hero);
    EXPECT_EQ(battle.UsedCapacity(), 0);
    EXPECT_EQ(Bosses().currentBossLevel, 3);
    // The level chosen in memory is still 3 while the store holds 1: setting up a level saves no
    // progress.
    EXPECT_EQ(Managers::SaveManager::LoadBossProgress(), 1);
}

// Leaving in mid-battle gives no result, so the chosen level stays at 2 and the stored progress at
// 1. The enemies are gone and the end panel's skip button has no listener left that could act on a
// later level.
TEST_F(BossLevelFixture, QuittingFromTheSettingsDuringABossBattleUnsetsTheBossLevel)
{
    SetUpBossLevel(2);
    Game().ChangeGameState(GameState::BossBattle);
    Objects().settingsButton->onClick.Invoke();
    Objects().mainMenuButton->onClick.Invoke();
    world->Step();
    EXPECT_EQ(Game().CurrentState(), GameState::MainMenu);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(Objects().goBackButton->onClick.ListenerCount(), 1u);
    EXPECT_EQ(Objects().skipAdButton->onClick.ListenerCount(), 0u);
    EXPECT_EQ(Bosses().currentBossLevel, 2);
    EXPECT_EQ(Managers::SaveManager::LoadBossProgress(), 1);
}

// The whole road of a boss level through the battle simulation: the set-up, a placed pawn, the battle
// button, the escort and the boss killed, the end routine, the end panel.
TEST_F(BossLevelFixture, ABossBattleWonInTheSimulationPaysTheRewardAndOffersTheNextLevel)
{
    Game().SetTotalCurrency(StartWallet);
    SetUpBossLevel(1);
    auto& battle = *Managers::BattleManager::Instance();
    battle.SelectUnit(*Objects().pawnButton, Core::PrefabReferences::Instance()->pawnPrefab);
    battle.PlaceUnit({0.0f, -2.0f, 0.0f});
    Objects().battleButton->onClick.Invoke();
    world->Step();
    ASSERT_EQ(Game().CurrentState(), GameState::BossBattle);
    std::int64_t worth = 0;
    // The list is a copy made before the loop, so killing units does not disturb it. The worth is
    // added up before the hit, while the unit is sure to be there.
    for (Characters::Unit* enemy : Enemies()) {
        worth += enemy->unitGoldWorth;
        // A million damage is far beyond the health of anything on the field, so one hit is
        // enough.
        Managers::UnitManager::Instance()->TakeDamage(*enemy, 1e6f, UnitType::None, false, 0.0f);
    }
    // The victory comes through the battle's own end routine, so it needs frames; 2000 steps are
    // the limit.
    ASSERT_TRUE(world->StepUntil([] { return Game().CurrentState() == GameState::BossVictory; }, 2000));
    EXPECT_DOUBLE_EQ(Game().EachLevelCurrency(), static_cast<double>(worth));
    // The wallet holds the reward alone, as the gold of the kills waits for a button of the end
    // panel.
    EXPECT_EQ(Game().TotalPlayerCurrency(), StartWallet + 500.0);
    EXPECT_EQ(Objects().endGameTitle->GetText(), "You Beat The Boss!");
    EXPECT_TRUE(Objects().winPanel->ActiveSelf());
    EXPECT_EQ(Managers::SaveManager::LoadBossProgress(), 2);
}

}
}
