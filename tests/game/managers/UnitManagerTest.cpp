/*
 * Puts a few units on the battlefield, runs the battle step by step and checks how UnitManager
 * picks targets, deals damage, keeps its register and ends the battle. A test usually spawns
 * fighters, calls Settle so that they are registered, adjusts their statistics, then starts the
 * battle or applies damage directly. BattleEndTest builds on the same fixture with two fighters
 * that cannot reach each other, so that deaths come from the test and their order is known.
 * Waiting for an outcome uses StepUntil with a step limit, which turns a hang into a failure.
 */
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/HpBar.h"
#include "game/managers/SoundManager.h"
#include "game/systems/CoinAnimSystem.h"
#include "game/systems/LevelCreatorSystem.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/LogCapture.h"

#include <stdexcept>

namespace GameTests {
namespace {

using Characters::Unit;
using UnitType = Unit::UnitType;
using Sound = Core::Enums::Sound;

class UnitManagerTest : public BattleFixture {
protected:
    // The hero stands by, so that only the fighters of each case fight.
    void SetUp() override
    {
        BattleFixture::SetUp();
        // Without speed and with almost no range the hero neither walks to an enemy nor hits one,
        // but still counts as a living member of the player's side.
        Hero().speed = 0.0f;
        Hero().attackRange = 0.01f;
    }

    // A melee pair facing each other, kept from fighting until the battle starts.
    Unit& Fighter(bool player, Engine::Vector3 position, float range = 0.45f)
    {
        // Spawning does not register the unit yet; tests call Settle before they rely on
        // UnitManager knowing it.
        Unit& unit = Spawn(player ? Prefabs().pawnPrefab : Prefabs().enemyPawnPrefab, position);
        unit.attackRange = range;
        return unit;
    }

    // One huge hit instead of a direct removal, so the normal death path runs. UnitType::None
    // brings no damage factor and no hit cue, as the BurnOnPawn row below shows.
    static void Kill(Unit& unit) { Units().TakeDamage(unit, 1e6f, UnitType::None, false, 0.0f); }
};

// The enemy vector is an offset from the pawn, not a position on the field.
struct RangeCase {
    const char* name;
    Engine::Vector3 enemy;
    bool attacks;
};

class UnitRangeTest : public UnitManagerTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(UnitRangeTest, AttacksExactlyWhenThePlanarDistanceIsWithinRange)
{
    Unit& pawn = Fighter(true, {0.0f, -2.0f, 0.0f}, 1.0f);
    Unit& enemy = Fighter(false, Engine::Vector3{0.0f, -2.0f, 0.0f} + GetParam().enemy, 0.1f);
    // The enemy stands still so that the distance under test is the one the row gives.
    enemy.speed = 0.0f;
    Settle();
    const float health = enemy.currentHealth;
    StartBattle();
    // A single step is enough for the first attack, since a fresh unit starts without a cooldown
    // to wait out.
    world.Step();
    EXPECT_EQ(pawn.TargetUnit(), &enemy);
    EXPECT_EQ(enemy.currentHealth < health, GetParam().attacks);
    // A pawn that attacks stands still, and one that is out of range has a direction to walk in.
    EXPECT_EQ(pawn.moveDirection == Engine::Vector2{}, GetParam().attacks);
}

INSTANTIATE_TEST_SUITE_P(Distances, UnitRangeTest,
                         ::testing::Values(RangeCase{"ExactlyAtRange", {1.0f, 0.0f, 0.0f}, true},
                                           RangeCase{"HeightIgnoredForRange", {1.0f, 0.0f, 4.0f}, true},
                                           RangeCase{"JustBeyondRange", {1.01f, 0.0f, 0.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// From the pawn, the high enemy is sqrt(4 + 9), about 3.61, away and the two others sqrt(4 + 4),
// about 2.83. Without the height the first would be nearest at 2.0, so the choice shows that z
// counts here, unlike in the range check. Of the equal pair, the one spawned first wins.
TEST_F(UnitManagerTest, NearestEnemyCountsHeightAndTiesGoToTheEarliestRegistered)
{
    Unit& pawn = Fighter(true, {0.0f, -3.0f, 0.0f});
    Unit& high = Fighter(false, {0.0f, -1.0f, 3.0f});
    Unit& tiedFirst = Fighter(false, {-2.0f, -1.0f, 0.0f});
    Fighter(false, {2.0f, -1.0f, 0.0f});
    for (Unit* unit : {&high, &tiedFirst}) {
        unit->speed = 0.0f;
    }
    Settle();
    Units().FindNearestTarget(pawn);
    EXPECT_EQ(pawn.TargetUnit(), &tiedFirst);
}

TEST_F(UnitManagerTest, KeepsItsTargetInRangeWhenACloserEnemyComes)
{
    Unit& pawn = Fighter(true, {0.0f, -2.0f, 0.0f}, 1.0f);
    // This enemy is 0.9 away, inside the pawn's range of 1.0, so the pawn has no need to look for
    // another.
    Unit& first = Fighter(false, {0.0f, -1.1f, 0.0f});
    Unit& later = Fighter(false, {2.5f, -2.0f, 0.0f});
    first.speed = 0.0f;
    Settle();
    StartBattle();
    world.Step();
    ASSERT_EQ(pawn.TargetUnit(), &first);
    later.speed = 0.0f;
    // Registry and transform are moved together, so a search would find this enemy at 0.4
    // whichever of the two it reads.
    Registry().UpdateUnitPosition(later.GetTransform(), {0.4f, -2.0f, 0.0f});
    later.GetTransform().SetPosition({0.4f, -2.0f, 0.0f});
    world.Step(70);
    EXPECT_EQ(pawn.TargetUnit(), &first);
}

TEST_F(UnitManagerTest, WithNoEnemyLeftUnitsKeepTheirPlaces)
{
    Unit& pawn = Fighter(true, {0.5f, -2.0f, 0.0f});
    Settle();
    const auto before = pawn.GetTransform().Position();
    StartBattle();
    world.Step(30);
    // The comparison is exact: not even a small drift is accepted.
    EXPECT_EQ(pawn.GetTransform().Position(), before);
    EXPECT_EQ(pawn.TargetUnit(), nullptr);
}

TEST_F(UnitManagerTest, AUnitOutsideTheFieldIsPutBackOnItsNextBattleFrame)
{
    Unit& pawn = Fighter(true, {0.0f, 4.99f, 0.0f});
    // At 0.39 the enemy is within the default range of 0.45, so the pawn has no reason to walk.
    // Its return to the field must come from the boundary and not from a chase.
    Fighter(false, {0.0f, 4.6f, 0.0f}).speed = 0.0f;
    Settle();
    StartBattle();
    world.Step();
    EXPECT_LE(pawn.GetTransform().Position().y, 5.0f - Managers::UnitManager::YBoundaryBuffer + 1e-3f);
}

TEST_F(UnitManagerTest, AScreenWithoutAreaAtTheBattlesStartPinsNobody)
{
    Unit& pawn = Fighter(true, {1.0f, -3.0f, 0.0f});
    // Pawn and enemy share x = 1, so the walk goes straight up, and a sideways change would come
    // from the field limits.
    Fighter(false, {1.0f, 3.0f, 0.0f}).speed = 0.0f;
    Settle();
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    Engine::Screen::SetSize(0, 0);
    StartBattle();
    world.Step(30);
    // The size is static and would outlast this test, so it is put back before the checks.
    Engine::Screen::SetSize(width, height);
    EXPECT_NEAR(pawn.GetTransform().Position().x, 1.0f, 0.01f);
    // Thirty steps must bring the pawn at least 0.3 upwards, which a field collapsed to a point
    // would prevent.
    EXPECT_GT(pawn.GetTransform().Position().y, -3.0f + 0.3f);
}

TEST_F(UnitManagerTest, ACooldownOfOneSecondBringsTheNextAttackAfterOneToOnePointTwoSeconds)
{
    Unit& pawn = Fighter(true, {0.0f, -2.0f, 0.0f});
    Unit& enemy = Fighter(false, {0.0f, -1.7f, 0.0f}, 0.1f);
    enemy.speed = 0.0f;
    Settle();
    // Set after Settle, because registration can overwrite statistics, as it does for the boss
    // below.
    pawn.attackCooldown = 1.0f;
    StartBattle();
    world.Step();
    ASSERT_FALSE(pawn.canAttack);
    const double attackedAt = Engine::Time::ScaledTime();
    ASSERT_TRUE(world.StepUntil([&] { return pawn.canAttack; }, 200));
    const double waited = Engine::Time::ScaledTime() - attackedAt;
    EXPECT_GE(waited, 1.0);
    // One fixed step of slack, since canAttack is looked at between steps only.
    EXPECT_LE(waited, 1.2 + world.Runtime().FixedDeltaTime());
}

TEST_F(UnitManagerTest, ARangedPawnNeverAttacks)
{
    Unit& pawn = Fighter(true, {0.0f, -2.0f, 0.0f}, 1.0f);
    pawn.isRanged = true;
    // The enemy is 0.5 away, well within the range of 1.0, so distance is not what keeps the pawn
    // from attacking.
    Unit& enemy = Fighter(false, {0.0f, -1.5f, 0.0f}, 0.1f);
    enemy.speed = 0.0f;
    Settle();
    const float health = enemy.currentHealth;
    StartBattle();
    world.Step(60);
    EXPECT_EQ(enemy.currentHealth, health);
    // The cooldown has not started either, so no attack was begun and lost.
    EXPECT_TRUE(pawn.canAttack);
}

struct DamageCase {
    const char* name;
    UnitType attacker;
    UnitType target;
    float factor;
    // Empty means that neither of the two hit cues may play.
    std::optional<Sound> cue;
};

class DamageTableTest : public UnitManagerTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageTableTest, FactorAndHitCueFollowTheAttackerAndTarget)
{
    const DamageCase& c = GetParam();
    Unit& unit = Fighter(false, {0.0f, 2.0f, 0.0f});
    Settle();
    // Changing the type of a settled pawn lets one prefab stand for each target type in the table.
    unit.unitType = c.target;
    const float before = unit.currentHealth;
    Units().TakeDamage(unit, 20.0f, c.attacker, false, 0.0f);
    // For example, 20 damage takes 25 health at a factor of 1.25 and 15 at 0.75.
    EXPECT_FLOAT_EQ(before - unit.currentHealth, 20.0f * c.factor);
    const Managers::SoundManager& sounds = *Managers::SoundManager::Instance();
    for (Sound cue : {Sound::SwordHit, Sound::ArrowHit}) {
        // An empty optional equals no cue, so those rows require silence for both sounds.
        EXPECT_EQ(sounds.IsSoundPlaying(cue), c.cue == cue) << Core::Enums::ToString(cue);
    }
}

// The bonus depends on the pair, not on the attacker alone: an archer gets 1.25 against a pawn and
// 1.0 against a catapult, and a catapult ranges from 0.75 to 1.25.
INSTANTIATE_TEST_SUITE_P(
    Pairs, DamageTableTest,
    ::testing::Values(DamageCase{"ArcherOnPawn", UnitType::Archer, UnitType::Pawn, 1.25f, Sound::ArrowHit},
                      DamageCase{"ArcherOnCatapult", UnitType::Archer, UnitType::Catapult, 1.0f, Sound::ArrowHit},
                      DamageCase{"CatapultOnArcher", UnitType::Catapult, UnitType::Archer, 1.25f, std::nullopt},
                      DamageCase{"CatapultOnPawn", UnitType::Catapult, UnitType::Pawn, 0.75f, std::nullopt},
                      DamageCase{"PawnOnArcher", UnitType::Pawn, UnitType::Archer, 1.0f, Sound::SwordHit},
                      DamageCase{"HeroOnPawn", UnitType::Hero, UnitType::Pawn, 1.0f, std::nullopt},
                      DamageCase{"BurnOnPawn", UnitType::None, UnitType::Pawn, 1.0f, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitManagerTest, AnAttackerOutsideTheTypesIsAnError)
{
    Unit& unit = Fighter(false, {0.0f, 2.0f, 0.0f});
    Settle();
    EXPECT_THROW(Units().TakeDamage(unit, 1.0f, static_cast<UnitType>(42), false, 0.0f), std::out_of_range);
}

TEST_F(UnitManagerTest, AnArchersArrowOnAPawnCountsTheBonusTwice)
{
    Unit& archer = Spawn(Prefabs().archerPrefab, {0.0f, -3.0f, 0.0f});
    Unit& pawn = Fighter(false, {0.0f, -0.5f, 0.0f}, 0.1f);
    pawn.speed = 0.0f;
    Settle();
    archer.attack = 20.0f;
    // So long a cooldown leaves room for one arrow only within the wait.
    archer.attackCooldown = 100.0f;
    const float before = pawn.currentHealth;
    StartBattle();
    ASSERT_TRUE(world.StepUntil([&] { return pawn.currentHealth < before; }, 300));
    // 20 * 1.25 * 1.25 = 31.25; with the factor applied once it would be 25.
    EXPECT_FLOAT_EQ(before - pawn.currentHealth, 31.25f);
}

TEST_F(UnitManagerTest, OverlappingFlashesRestoreTheColourFromBeforeTheFirst)
{
    Unit& unit = Fighter(false, {0.0f, 2.0f, 0.0f});
    Settle();
    auto* sprite = unit.Object().GetComponentInChildren<Engine::SpriteRenderer>(true);
    const Engine::Color tint{0.2f, 0.4f, 0.6f, 1.0f};
    sprite->SetColor(tint);
    Units().TakeDamage(unit, 1.0f, UnitType::None, false, 0.0f);
    world.Step(2);
    // The second hit comes while the sprite is still red. If it stored the current colour as the
    // one to restore, the unit would stay red for good.
    Units().TakeDamage(unit, 1.0f, UnitType::None, false, 0.0f);
    EXPECT_EQ(sprite->GetColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    world.Step(20);
    EXPECT_EQ(sprite->GetColor(), tint);
}

TEST_F(UnitManagerTest, TimersOfADestroyedUnitWriteNothing)
{
    Unit& unit = Fighter(false, {0.0f, 2.0f, 0.0f});
    Settle();
    Units().TakeDamage(unit, 1.0f, UnitType::None, true, 3.0f);
    Units().TakeDamage(unit, 1.0f, UnitType::None, false, 0.0f);
    // Destroyed with the timers of both hits still pending. They have to notice that the unit is
    // gone, and the count of zero shows that they are also removed.
    Engine::Destroy(&unit.Object());
    world.Step(400);
    EXPECT_EQ(Units().PendingTimers(), 0u);
}

TEST_F(UnitManagerTest, AUnitDestroyedBeforeItsStartStepNeverRegisters)
{
    const std::size_t before = Units().EnemyUnits.Count();
    Unit& unit = Fighter(false, {0.0f, 2.0f, 0.0f});
    // One step is too short for the unit to register, so the destruction falls between its
    // creation and its start.
    world.Step();
    Engine::Destroy(&unit.Object());
    world.Step(3);
    EXPECT_EQ(Units().EnemyUnits.Count(), before);
}

TEST_F(UnitManagerTest, AFighterAnswersForItsColliderFromItsRegistrationUntilItsDestruction)
{
    Unit& pawn = Spawn(Prefabs().pawnPrefab, {0.0f, -2.0f, 0.0f});
    const auto* collider = pawn.Object().GetComponent<Engine::CircleCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(Units().UnitOnCollider(collider), nullptr) << "not registered yet";
    Settle();
    EXPECT_EQ(Units().UnitOnCollider(collider), &pawn);
    EXPECT_EQ(Units().UnitOnCollider(nullptr), nullptr);
    Engine::Destroy(&pawn.Object());
    world.Step();
    // The collider went with its object, and its old address serves here purely as a key that must
    // no longer be found.
    EXPECT_EQ(Units().UnitOnCollider(collider), nullptr);
}

TEST_F(UnitManagerTest, AnEnemyBossAlwaysFightsWithItsBaseStatistics)
{
    Unit& boss = Spawn(Prefabs().bossPrefab, {0.0f, 3.0f, 0.0f});
    boss.attack = 999.0f;
    boss.maxHealth = 1.0f;
    boss.attackCooldown = 7.0f;
    // Settling replaces the three values set above: 999 becomes 15, 1 becomes 500 and 7 becomes 1.
    // Current health is filled from the new maximum, not from the old one.
    Settle();
    EXPECT_EQ(boss.attack, 15.0f);
    EXPECT_EQ(boss.maxHealth, 500.0f);
    EXPECT_EQ(boss.attackCooldown, 1.0f);
    EXPECT_EQ(boss.currentHealth, 500.0f);
}

TEST_F(UnitManagerTest, AFighterWithoutAHealthBarFightsWithOneErrorLogged)
{
    // Captures from before the spawn, so the count covers both registration and the hit: the
    // missing bar is reported once, not on each use.
    TestSupport::LogCapture log;
    Unit& unit = Fighter(false, {0.0f, 2.0f, 0.0f});
    Engine::Destroy(unit.Object().GetComponentInChildren<Characters::HpBar>(true));
    Settle();
    ASSERT_TRUE(Units().EnemyUnits.Contains(unit));
    Units().TakeDamage(unit, 5.0f, UnitType::Pawn, false, 0.0f);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u);
}

TEST_F(UnitManagerTest, TheHerosDeathHidesTheGrenadeButtonAtOnce)
{
    // A living pawn keeps the player's side in the battle after the hero has died.
    Fighter(true, {0.0f, -2.0f, 0.0f});
    Fighter(false, {0.0f, 3.0f, 0.0f});
    Settle();
    auto& objects = *Core::ObjectReferences::Instance();
    objects.skillAreaContainer->SetActive(true);
    objects.grenadeButtonContainer->SetActive(true);
    StartBattle();
    Kill(Hero());
    world.Step();
    EXPECT_TRUE(Units().isHeroDead);
    // The button's own flag is checked, so hiding the skill area around it would not be enough.
    EXPECT_FALSE(objects.grenadeButtonContainer->ActiveSelf());
}

// The fighters stand in opposite corners without speed and with a short range, so nobody dies
// unless a test calls Kill.
class BattleEndTest : public UnitManagerTest {
protected:
    void SetUp() override
    {
        UnitManagerTest::SetUp();
        _player = &Fighter(true, {-2.0f, -4.0f, 0.0f}, 0.1f);
        _enemy = &Fighter(false, {2.0f, 4.0f, 0.0f}, 0.1f);
        _player->speed = 0.0f;
        _enemy->speed = 0.0f;
        Settle();
        // Copied while the enemy is alive, because the tests compare it after the unit has died.
        _enemyGold = _enemy->unitGoldWorth;
        StartBattle();
        world.Step();
    }

    [[nodiscard]] static Systems::CoinAnimSystem& Coins() { return *Systems::CoinAnimSystem::Instance(); }

    Unit* _player = nullptr;
    Unit* _enemy = nullptr;
    std::int64_t _enemyGold = 0;
};

// The order is death, coins in flight, coins landed, a wait of at least 0.2 seconds, then Victory.
// The state must still be Battle at the moment of landing. The level's currency equals the gold of
// the one enemy killed.
TEST_F(BattleEndTest, TheLastEnemysDeathEndsInVictoryOnceTheCoinsHaveLanded)
{
    Kill(*_enemy);
    world.Step();
    EXPECT_FALSE(Coins().isAnimDone);
    ASSERT_TRUE(world.StepUntil([] { return Systems::CoinAnimSystem::Instance()->isAnimDone; }, 600));
    const double landed = Engine::Time::ScaledTime();
    EXPECT_EQ(Game().CurrentState(), GameState::Battle);
    ASSERT_TRUE(world.StepUntil([this] { return BattleOver(); }, 600));
    EXPECT_EQ(Game().CurrentState(), GameState::Victory);
    EXPECT_GE(Engine::Time::ScaledTime() - landed, 0.2 - 1e-6);
    EXPECT_EQ(Game().EachLevelCurrency(), static_cast<double>(_enemyGold));
    EXPECT_TRUE(Managers::SoundManager::Instance()->IsSoundPlaying(Sound::Victory));
}

TEST_F(BattleEndTest, ThePlayerSidesEndIsADefeatWithoutTheVictoryCue)
{
    Kill(*_player);
    // The hero belongs to the player's side, so both must die before the battle is lost.
    Kill(Hero());
    ASSERT_TRUE(world.StepUntil([this] { return BattleOver(); }, 600));
    EXPECT_EQ(Game().CurrentState(), GameState::Defeat);
    EXPECT_FALSE(Managers::SoundManager::Instance()->IsSoundPlaying(Sound::Victory));
}

struct SameFrameCase {
    const char* name;
    bool enemyFirst;
    Managers::GameManager::GameState result;
};

class SameFrameEndTest : public BattleEndTest, public ::testing::WithParamInterface<SameFrameCase> {};

// No step runs between the kills, so all three deaths fall into the same frame and both sides are
// wiped out. With the enemy first the result is Victory, even though the player's side dies too.
TEST_P(SameFrameEndTest, TheDeathQueuedFirstDecides)
{
    if (GetParam().enemyFirst) {
        Kill(*_enemy);
    }
    Kill(*_player);
    Kill(Hero());
    if (!GetParam().enemyFirst) {
        Kill(*_enemy);
    }
    ASSERT_TRUE(world.StepUntil([this] { return BattleOver(); }, 600));
    EXPECT_EQ(Game().CurrentState(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Orders, SameFrameEndTest,
                         ::testing::Values(SameFrameCase{"EnemyFirst", true, Managers::GameManager::GameState::Victory},
                                           SameFrameCase{"PlayerFirst", false, Managers::GameManager::GameState::Defeat}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleEndTest, AKillDuringTheLastWaitHoldsTheEndUntilItsCoinsHaveLanded)
{
    // A second enemy, spawned in mid-battle. Killing it leaves the first alive, so the player's
    // defeat remains the only possible result.
    Unit& straggler = Fighter(false, {-2.0f, 4.0f, 0.0f}, 0.1f);
    straggler.speed = 0.0f;
    world.Step(3);
    Kill(*_player);
    Kill(Hero());
    world.Step(3);
    // Deaths on the player's side send no coins, so nothing is in flight while the end is already
    // pending.
    ASSERT_TRUE(Coins().isAnimDone);
    const auto gold = straggler.unitGoldWorth;
    Kill(straggler);
    world.Step(30);
    // The straggler's coins hold back the pending end, which would otherwise change the state.
    EXPECT_EQ(Game().CurrentState(), GameState::Battle);
    ASSERT_TRUE(world.StepUntil([this] { return BattleOver(); }, 900));
    EXPECT_EQ(Game().CurrentState(), GameState::Defeat);
    EXPECT_EQ(Game().EachLevelCurrency(), static_cast<double>(gold));
}

TEST_F(BattleEndTest, WithNoLevelCreatorTheEndIsLoggedAndTheStateStillChanges)
{
    TestSupport::LogCapture log;
    // Removed before the kill, so the end of the battle finds no level creator and has to carry on
    // without it.
    Engine::Destroy(&Systems::LevelCreatorSystem::Instance()->Object());
    Kill(*_enemy);
    ASSERT_TRUE(world.StepUntil([this] { return BattleOver(); }, 600));
    EXPECT_EQ(Game().CurrentState(), GameState::Victory);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "level creator"));
}

TEST_F(BattleEndTest, ABattleWithoutDeathsNeverEnds)
{
    // Both sides are alive but out of reach, so time alone must not end the battle.
    world.Step(600);
    EXPECT_EQ(Game().CurrentState(), GameState::Battle);
}

}
}
