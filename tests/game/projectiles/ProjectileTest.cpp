/*
 * Fires arrows, grenades and burns at units of the battle fixture and compares flight times,
 * damage and lifetimes with worked numbers. Units are spawned standing still and the battlefield
 * is left to settle before their health is noted, so a later difference comes from the projectile
 * under test. Arrows go through one helper that derives the direction from start and target;
 * grenades are set up in their tests, and a burn is added straight to the unit it hurts.
 */
#include "engine/core/Time.h"
#include "game/projectiles/BurningEffect.h"
#include "game/projectiles/Grenade.h"
#include "game/projectiles/Projectile.h"
#include "tests/game/battle/BattleFixture.h"

namespace GameTests {
namespace {

using Characters::Unit;

class ProjectileTest : public BattleFixture {
protected:
    Projectiles::Projectile& Shoot(Engine::Vector3 from, Engine::Vector3 to, bool player, float damage = 10.0f)
    {
        auto& projectile = *Engine::Instantiate(*Prefabs().projectilePrefab, from).GetComponent<Projectiles::Projectile>();
        // Equal start and target give a zero difference, and the arrow then keeps a zero
        // direction.
        projectile.Initialize((to - from).Normalized(), player, damage, to, false);
        return projectile;
    }

    Unit& Standing(const std::shared_ptr<const Engine::Prefab>& prefab, Engine::Vector3 position)
    {
        Unit& unit = Spawn(prefab, position);
        // No speed and almost no range: the unit stays where the test measures it and does not
        // strike its neighbours.
        unit.speed = 0.0f;
        unit.attackRange = 0.01f;
        return unit;
    }
};

struct FlightCase {
    const char* name;
    float distance;
    float lifetime;
    float speed;
};

class ProjectileFlightTest : public ProjectileTest, public ::testing::WithParamInterface<FlightCase> {};

// The speed is the distance over the lifetime: 3 / 0.5 = 6, 12 / 1.2 = 10, 30 / 2 = 15. The
// lifetimes fit a tenth of the distance held between 0.5 and 2 seconds: 0.3 is raised to 0.5 and 3
// is cut to 2.
TEST_P(ProjectileFlightTest, FlightTimeGrowsWithDistanceWithinItsLimits)
{
    auto& arrow = Shoot({-10.0f, 20.0f, 0.0f}, {-10.0f + GetParam().distance, 20.0f, 0.0f}, true);
    EXPECT_FLOAT_EQ(arrow.CalculatedLifetime(), GetParam().lifetime);
    EXPECT_NEAR(arrow.maxSpeed, GetParam().speed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Distances, ProjectileFlightTest,
                         ::testing::Values(FlightCase{"Short", 3.0f, 0.5f, 6.0f}, FlightCase{"Middle", 12.0f, 1.2f, 10.0f},
                                           FlightCase{"Long", 30.0f, 2.0f, 15.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectileTest, AnArrowAimedAtItsOwnStartStaysAndVanishesAfterSixTenthsOfASecond)
{
    auto& arrow = Shoot({-10.0f, 20.0f, 0.0f}, {-10.0f, 20.0f, 0.0f}, true);
    // The handle turns false once the object is gone; the plain reference must not be used after
    // that.
    Engine::Handle<Engine::GameObject> object(&arrow.Object());
    EXPECT_EQ(arrow.Direction(), Engine::Vector3{});
    EXPECT_EQ(arrow.maxSpeed, 0.0f);
    // The checks at 0.55 and 0.65 seconds enclose the expected 0.6.
    StepSeconds(0.55);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetTransform().Position(), (Engine::Vector3{-10.0f, 20.0f, 0.0f}));
    StepSeconds(0.1);
    EXPECT_FALSE(object);
}

TEST_F(ProjectileTest, AnArrowPassesItsOwnSideAndHitsTheFirstEnemy)
{
    Unit& friendly = Standing(Prefabs().pawnPrefab, {1.0f, -1.0f, 0.0f});
    Unit& enemy = Standing(Prefabs().enemyPawnPrefab, {1.0f, 1.0f, 0.0f});
    Settle();
    const float friendlyHealth = friendly.currentHealth;
    const float enemyHealth = enemy.currentHealth;
    // The path along x = 1 meets the friendly pawn at y = -1 before the enemy at y = 1, so a hit
    // on its own side would show.
    Shoot({1.0f, -2.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, true, 10.0f);
    StepSeconds(1.0);
    EXPECT_EQ(friendly.currentHealth, friendlyHealth);
    // Ten damage costs this pawn 12.5, a factor of 1.25.
    EXPECT_FLOAT_EQ(enemyHealth - enemy.currentHealth, 12.5f);
}

TEST_F(ProjectileTest, AGrenadeHurtsOnlyTheOtherSideInItsRadius)
{
    // Friend and near enemy both stand 0.3 from the target, inside the 0.6 radius, so only their
    // side tells them apart; the far enemy is 1.5 away.
    Unit& friendly = Standing(Prefabs().pawnPrefab, {0.3f, 1.0f, 0.0f});
    Unit& near = Standing(Prefabs().enemyPawnPrefab, {-0.3f, 1.0f, 0.0f});
    Unit& far = Standing(Prefabs().enemyPawnPrefab, {1.5f, 1.0f, 0.0f});
    Settle();
    const float before = near.currentHealth;
    const float friendlyBefore = friendly.currentHealth;
    const float farBefore = far.currentHealth;
    auto& boulder = *Engine::Instantiate(*Prefabs().boulderPrefab, {0.0f, -2.75f, 0.0f}).GetComponent<Projectiles::Grenade>();
    boulder.Initialize({0.0f, 1.0f, 0.0f}, true, 40.0f, 0.6f, false, false);
    EXPECT_FLOAT_EQ(boulder.calculatedLifetime, 1.0f);
    // The throw covers 3.75, from y = -2.75 to 1, which makes the scale about 1.267.
    EXPECT_NEAR(boulder.calculatedScaleMultiplier, 1.1f + 3.75f / 9.0f * 0.4f, 1e-5f);
    StepSeconds(1.1);
    // The boulder's 40 damage counts three quarters against a pawn, so 30 is lost.
    EXPECT_FLOAT_EQ(before - near.currentHealth, 40.0f * 0.75f);
    EXPECT_EQ(friendly.currentHealth, friendlyBefore);
    EXPECT_EQ(far.currentHealth, farBefore);
}

TEST_F(ProjectileTest, AGrenadeLaunchedOnItsTargetOrBesideAnEnemyExplodesAtOnce)
{
    Standing(Prefabs().enemyPawnPrefab, {2.0f, 1.0f, 0.0f});
    Settle();
    auto& onTarget = *Engine::Instantiate(*Prefabs().grenadePrefab, {-2.0f, 1.0f, 0.0f}).GetComponent<Projectiles::Grenade>();
    // The target is 0.05 away and the enemy about 4, so the short throw alone sets it off. No step
    // follows: the explosion happens inside Initialize.
    onTarget.Initialize({-2.05f, 1.0f, 0.0f}, true, 1.0f, 0.7f, true, false);
    EXPECT_TRUE(onTarget.hasExploded);
    auto& beside = *Engine::Instantiate(*Prefabs().grenadePrefab, {2.2f, 1.0f, 0.0f}).GetComponent<Projectiles::Grenade>();
    beside.Initialize({2.2f, -3.0f, 0.0f}, true, 1.0f, 0.7f, true, false);
    EXPECT_TRUE(beside.hasExploded);
    // The target lies 4 away and the flight would last a second or more, so it was the enemy 0.2
    // beside the launch that set it off.
    EXPECT_GE(beside.calculatedLifetime, 1.0f);
}

struct BurnCase {
    const char* name;
    float duration;
    int ticks;
};

class BurnTest : public ProjectileTest, public ::testing::WithParamInterface<BurnCase> {};

// The first tick falls in Initialize and the others follow every 0.5 seconds. A burn of 3 seconds
// thus ticks at 0, 0.5 and so on to 2.5, six times for 18 damage, with none at 3.0; 4 seconds give
// eight ticks and 24.
TEST_P(BurnTest, ABurnHurtsEveryHalfSecondFromItsStart)
{
    Unit& unit = Standing(Prefabs().enemyCatapultPrefab, {0.0f, 3.0f, 0.0f});
    Settle();
    // Far more health than a burn takes, so the unit outlives it and the whole loss can be
    // measured.
    unit.maxHealth = unit.currentHealth = 1000.0f;
    auto& burn = unit.Object().AddComponent<Projectiles::BurningEffect>();
    burn.Initialize(3.0f, GetParam().duration);
    EXPECT_FLOAT_EQ(1000.0f - unit.currentHealth, 3.0f);
    // The extra second would reveal a tick too many, and by then the effect has removed itself
    // from the unit.
    StepSeconds(GetParam().duration + 1.0);
    EXPECT_FLOAT_EQ(1000.0f - unit.currentHealth, 3.0f * static_cast<float>(GetParam().ticks));
    EXPECT_EQ(unit.GetComponent<Projectiles::BurningEffect>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Durations, BurnTest,
                         ::testing::Values(BurnCase{"FireVolley", 3.0f, 6}, BurnCase{"Fireball", 4.0f, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}
}
