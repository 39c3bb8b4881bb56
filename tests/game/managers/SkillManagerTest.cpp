/*
 * Drives fire volleys, catapult volleys and hero grenades through the skill manager, and checks
 * what they spawn, what energy they take and what ends them. Units are placed and made motionless
 * first, then a battle starts with a chosen energy, so the balance after a cast shows its price.
 * Casts enter through the unit and hero objects, through simulated button presses, or straight
 * through the skill manager. Outcomes are read back from the world as live projectiles, remaining
 * energy, running volleys, open aims and captured log lines.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/projectiles/CatapultVolley.h"
#include "game/projectiles/FireVolley.h"
#include "tests/game/systems/SkillFixture.h"
#include "tests/support/LogCapture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameTests {
namespace {

using Characters::Unit;
using Managers::SkillManager;
using Skill = Managers::SkillManager::AimedSkill;

class SkillManagerTest : public SkillFixture {
protected:
    // A fighter that neither moves nor attacks, so that only the skills act.
    Unit& StandStill(const std::shared_ptr<const Engine::Prefab>& prefab, Engine::Vector3 position)
    {
        Unit& unit = Spawn(prefab, position);
        units.push_back(&unit);
        return unit;
    }
    // Call after the last StandStill and before the battle starts. Speed and range are overwritten
    // only once Settle has run, so nothing assigned while settling replaces them.
    void SettleStill()
    {
        Settle();
        for (Unit* unit : units) {
            unit->speed = 0.0f;
            unit->attackRange = 0.01f;
        }
    }

    // Fire arrows that fly for ten seconds, so that every arrow of the volley can be counted.
    void LongFireArrows()
    {
        // Copied before the field is replaced. The lambda captures it by value, so the old prefab
        // lives as long as the new one that builds on it.
        const auto original = Prefabs().fireVolleyPrefab;
        Prefabs().fireVolleyPrefab = std::make_shared<const Engine::Prefab>(Engine::Prefab{"Slow Fire Arrow", [original](Engine::GameObject& object) {
            original->build(object);
            // The original builder has to run first, because it adds the component dereferenced
            // here.
            auto& arrow = *object.GetComponent<Projectiles::FireVolley>();
            // Equal bounds leave no spread in the lifetime. Ten seconds outlasts the roughly two
            // seconds that the longest test steps through, so the number of live arrows equals the
            // number shot.
            arrow.minLifetime = 10.0f;
            arrow.maxLifetime = 10.0f;
        }});
    }
    // Searches the world afresh on each call, so a result describes only the moment it was taken.
    [[nodiscard]] std::vector<Projectiles::FireVolley*> FireArrows() { return world.Runtime().FindObjectsByType<Projectiles::FireVolley>(); }

    // Non-owning; filled by StandStill so that SettleStill can reach the same units later.
    std::vector<Unit*> units;
};

TEST_F(SkillManagerTest, AFireVolleyShootsThreeWavesHalfASecondApartEachArrowAtAnEnemy)
{
    LongFireArrows();
    const Engine::Vector3 archers[] = {{-1.0f, -3.0f, 0.0f}, {1.0f, -3.0f, 0.0f}};
    const Engine::Vector3 enemies[] = {{-2.0f, 4.0f, 0.0f}, {2.0f, 4.5f, 0.0f}};
    for (const Engine::Vector3& at : archers) {
        StandStill(Prefabs().archerPrefab, at);
    }
    for (const Engine::Vector3& at : enemies) {
        StandStill(Prefabs().enemyPawnPrefab, at);
    }
    SettleStill();
    // A volley costs four, so this is just enough for one and leaves zero.
    BattleWithEnergy(4);

    Units().TryThrowFire();
    EXPECT_EQ(Energy().CurrentEnergy(), 0);
    EXPECT_EQ(FireArrows().size(), 2u);
    // Waves fall at 0, 0.5 and 1.0 seconds, and the checks at 0, 0.45, 0.55, 1.05 and 2.05. With
    // two archers that reads 2, 2, 4, 6 and 6 arrows, the last showing that no fourth wave
    // follows.
    StepSeconds(0.45);
    EXPECT_EQ(FireArrows().size(), 2u);
    StepSeconds(0.1);
    EXPECT_EQ(FireArrows().size(), 4u);
    StepSeconds(0.5);
    EXPECT_EQ(FireArrows().size(), 6u);
    StepSeconds(1.0);
    EXPECT_EQ(FireArrows().size(), 6u);
    EXPECT_EQ(Skills().RunningVolleys(), 0);

    for (const Projectiles::FireVolley* arrow : FireArrows()) {
        EXPECT_TRUE(arrow->IsPlayerProjectile());
        EXPECT_EQ(arrow->damage, 25.0f);
        bool atAnEnemy = false;
        // An arrow passes if it points along one of the four archer-to-enemy lines. Which enemy an
        // archer picks is left open. The lines can be computed from the spawn points because
        // nobody moves.
        for (const Engine::Vector3& archer : archers) {
            for (const Engine::Vector3& enemy : enemies) {
                atAnEnemy = atAnEnemy || Engine::Vector3::Distance(arrow->Direction(), (enemy - archer).Normalized()) < 1e-4f;
            }
        }
        EXPECT_TRUE(atAnEnemy);
    }
}

TEST_F(SkillManagerTest, WithNoEnemyLeftEveryFireArrowFliesTowardsTheDefaultTarget)
{
    LongFireArrows();
    const Engine::Vector3 archer{1.0f, -3.0f, 0.0f};
    StandStill(Prefabs().archerPrefab, archer);
    SettleStill();
    BattleWithEnergy(4);
    Units().TryThrowFire();
    // Must be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(FireArrows().size(), 1u);
    EXPECT_LT(Engine::Vector3::Distance(FireArrows().front()->Direction(), (SkillManager::DefaultSkillTarget - archer).Normalized()), 1e-4f);
}

TEST_F(SkillManagerTest, AFireVolleyWithoutArchersStillCostsFourEnergyAndRunsItsWaves)
{
    BattleWithEnergy(5);
    Units().TryThrowFire();
    EXPECT_EQ(Energy().CurrentEnergy(), 1);
    EXPECT_EQ(Skills().RunningVolleys(), 1);
    // Long enough for the last wave at 1.0 seconds, after which the volley no longer counts as
    // running even though nobody shot.
    StepSeconds(1.1);
    EXPECT_EQ(Skills().RunningVolleys(), 0);
}

TEST_F(SkillManagerTest, AFireVolleyShortOfEnergySaysSoAndShootsNothing)
{
    StandStill(Prefabs().archerPrefab, {1.0f, -3.0f, 0.0f});
    SettleStill();
    // One short of the price; the refused cast must leave all three untouched.
    BattleWithEnergy(3);
    TestSupport::LogCapture log;
    Units().TryThrowFire();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Not enough energy to throw fire volley!"));
    EXPECT_TRUE(FireArrows().empty());
    EXPECT_EQ(Energy().CurrentEnergy(), 3);
}

TEST_F(SkillManagerTest, AFireVolleyStopsWhenItsBattleEnds)
{
    LongFireArrows();
    StandStill(Prefabs().archerPrefab, {1.0f, -3.0f, 0.0f});
    SettleStill();
    BattleWithEnergy(4);
    Units().TryThrowFire();
    // The first wave is already out when the battle ends. The 1.5 seconds below span the waves due
    // at 0.5 and 1.0, so a volley that kept going would show three arrows instead of one.
    world.Step();
    Game().ChangeGameState(GameState::Victory);
    StepSeconds(1.5);
    EXPECT_EQ(FireArrows().size(), 1u);
    EXPECT_EQ(Skills().RunningVolleys(), 0);
}

TEST_F(SkillManagerTest, AFireArrowTemplateWithoutItsComponentIsReportedForEachArrow)
{
    Prefabs().fireVolleyPrefab = std::make_shared<const Engine::Prefab>(Engine::Prefab{"Plain Arrow", [](Engine::GameObject&) {}});
    StandStill(Prefabs().archerPrefab, {-1.0f, -3.0f, 0.0f});
    StandStill(Prefabs().archerPrefab, {1.0f, -3.0f, 0.0f});
    SettleStill();
    BattleWithEnergy(4);
    // Started after the setup, because the exact error count below should cover the cast alone.
    TestSupport::LogCapture log;
    Units().TryThrowFire();
    StepSeconds(1.1);
    // Two archers times three waves: a failed arrow stops neither the rest of its wave nor the
    // later ones.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 6u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Fire volley prefab is missing FireVolley component!"));
}

// Rows are initialised by position, so the field order must match the values in the instantiation
// below.
struct VolleyCase {
    const char* name;
    bool enemies;
    // Where the release is, when the drag aims by hand.
    std::optional<Engine::Vector3> dragTo;
    int energy;
    // Nothing: every fireball at the first catapult's target.
    std::optional<Engine::Vector3> expected;
    int fireballs;
    int energyLeft;
};

// Adds only the parameter interface, because the fixture already brings the test base class and
// TestWithParam would bring a second one.
class CatapultVolleyTest : public SkillManagerTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(CatapultVolleyTest, EveryCatapultThrowsAtTheCastsAim)
{
    const VolleyCase& c = GetParam();
    StandStill(Prefabs().catapultPrefab, {-1.5f, -3.0f, 0.0f});
    StandStill(Prefabs().catapultPrefab, {1.5f, -3.0f, 0.0f});
    const Engine::Vector3 firstTarget{-2.0f, 3.0f, 0.0f};
    if (c.enemies) {
        StandStill(Prefabs().enemyPawnPrefab, firstTarget);
        StandStill(Prefabs().enemyPawnPrefab, {2.0f, 3.0f, 0.0f});
    }
    SettleStill();
    BattleWithEnergy(c.energy);
    const Engine::Vector2 button = CentreOf(*Objects().femButton);
    Press(button);
    // Without a drag the pointer is released where it was pressed, which makes the gesture a tap.
    const Engine::Vector2 release = c.dragTo ? ScreenOf(*c.dragTo) : button;
    Move(release);
    Release(release);

    // The radius separates fireballs from hero grenades, which use 0.7.
    const std::vector<Projectiles::Grenade*> fireballs = GrenadesOfRadius(0.8f);
    ASSERT_EQ(fireballs.size(), static_cast<std::size_t>(c.fireballs));
    const Engine::Vector3 expected = c.expected.value_or(firstTarget);
    // When no fireball is expected this loop does nothing, and the count above and the energy
    // below carry the case.
    for (const Projectiles::Grenade* fireball : fireballs) {
        EXPECT_LT(Engine::Vector3::Distance(fireball->targetPosition, expected), 1e-3f);
    }
    EXPECT_EQ(Energy().CurrentEnergy(), c.energyLeft);
    EXPECT_FALSE(Skills().IsTargeting(Skill::Fireball));
}

// Lies away from both enemy positions, so a drag that fell back to a unit's target would fail.
const Engine::Vector3 Chosen{1.0f, 2.0f, 0.0f};

// A catapult cast costs five: 5 leaves 0, 6 leaves 1, and 4 throws nothing and stays 4. The row
// names become test names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Casts, CatapultVolleyTest,
    ::testing::Values(VolleyCase{"ATapThrowsEveryFireballAtTheFirstCatapultsTarget", true, std::nullopt, 5, std::nullopt, 2, 0},
                      VolleyCase{"ATapWithoutTargetsThrowsAheadOfTheManager", false, std::nullopt, 5, SkillManager::DefaultSkillTarget, 2, 0},
                      VolleyCase{"ADragThrowsEveryFireballAtTheChosenPoint", true, Chosen, 6, Chosen, 2, 1},
                      VolleyCase{"CatapultsWithoutTargetsKeepTheChosenPoint", false, Chosen, 5, Chosen, 2, 0},
                      VolleyCase{"FourEnergyWaitsForTheReleaseThenThrowsNothing", true, std::nullopt, 4, std::nullopt, 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillManagerTest, ACatapultWithoutItsVolleyIsSkippedWithAnError)
{
    Unit& bare = StandStill(Prefabs().catapultPrefab, {-1.5f, -3.0f, 0.0f});
    StandStill(Prefabs().catapultPrefab, {1.5f, -3.0f, 0.0f});
    SettleStill();
    Engine::Destroy(bare.GetComponent<Projectiles::CatapultVolley>());
    BattleWithEnergy(5);
    TestSupport::LogCapture log;
    // Two calls stand in for the button gesture: the first opens the aim, the second releases it.
    Skills().TryThrowVolley(Units().CatapultUnits);
    Skills().ReleaseAim(Skill::Fireball, {});
    world.Step();
    // The intact catapult still throws, so one bad unit does not cancel the cast for the others.
    EXPECT_EQ(GrenadesOfRadius(0.8f).size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no CatapultVolley"));
}

TEST_F(SkillManagerTest, TheGrenadeAndTheFireballEachWaitForTheirOwnRelease)
{
    StandStill(Prefabs().catapultPrefab, {1.5f, -3.0f, 0.0f});
    SettleStill();
    // Covers both casts exactly: two for the grenade and five for the fireball.
    BattleWithEnergy(7);
    const Engine::Vector2 grenade = TopOf(*Objects().grenadeButton);
    const Engine::Vector2 fireball = CentreOf(*Objects().femButton);
    Press(grenade);
    Release(grenade);
    Press(fireball);
    Release(fireball);
    EXPECT_EQ(GrenadesOfRadius(0.7f).size(), 1u);
    EXPECT_EQ(GrenadesOfRadius(0.8f).size(), 1u);

    // Energy is now zero, yet the aim still opens, because the price is checked on release. The
    // grenade's press and release must leave this aim open.
    Skills().TryThrowVolley(Units().CatapultUnits);
    Press(grenade);
    Release(grenade);
    EXPECT_TRUE(Skills().IsTargeting(Skill::Fireball));
    EXPECT_EQ(GrenadesOfRadius(0.8f).size(), 1u);
    Skills().ReleaseAim(Skill::Fireball, {});
    world.Step();
    EXPECT_EQ(GrenadesOfRadius(0.8f).size(), 1u) << "the fireball cast had no energy left";
}

TEST_F(SkillManagerTest, ACastStillWaitingWhenItsBattleEndsNeitherThrowsNorPaysInTheNext)
{
    BattleWithEnergy(4);
    // Both aims are opened and neither is released before the battle ends.
    Skills().TryThrowVolley(Units().CatapultUnits);
    HeroSkill().TryThrowGrenade();
    Game().ChangeGameState(GameState::Victory);
    world.Step();
    EXPECT_FALSE(Skills().IsTargeting(Skill::Grenade));
    EXPECT_FALSE(Skills().IsTargeting(Skill::Fireball));

    BattleWithEnergy(4);
    const Engine::Vector2 grenade = TopOf(*Objects().grenadeButton);
    Press(grenade);
    Release(grenade);
    // A grenade surviving from the first battle would make this two and take another two energy.
    // One grenade and 4 - 2 = 2 show that only the new cast counted.
    EXPECT_EQ(GrenadesOfRadius(0.7f).size(), 1u);
    EXPECT_EQ(Energy().CurrentEnergy(), 2);
}

}
}
