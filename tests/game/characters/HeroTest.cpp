/*
 * Plays the grenade throws of the hero and the boss in a running game and looks at the grenades
 * that appear. Hero tests go through presses and releases on the skill button, while the boss
 * throws by itself once the battle runs. The two kinds are told apart by radius, 0.7 for the
 * hero's and 1.0 for the boss's. BossTest builds on the hero's fixture and holds its units still,
 * so that damage can be traced to the grenade.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/characters/Boss.h"
#include "game/managers/SoundManager.h"
#include "game/systems/GrenadeSkillSystem.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/systems/SkillFixture.h"
#include "tests/support/LogCapture.h"

#include <memory>

namespace GameTests {
namespace {

using Characters::Unit;
using Sound = Core::Enums::Sound;

class HeroTest : public SkillFixture {
protected:
    // Releases where it pressed, without a move in between, so no aim is given and the throw goes
    // to the hero's current target.
    void Tap()
    {
        const Engine::Vector2 button = TopOf(*Objects().grenadeButton);
        Press(button);
        Release(button);
    }

    // Swaps in a template that builds an object without a Grenade component. Call it before the
    // throw that is to fail.
    static void NoGrenadeInTheTemplate()
    {
        Prefabs().grenadePrefab = std::make_shared<const Engine::Prefab>(Engine::Prefab{"Dud", [](Engine::GameObject&) {}});
    }

    [[nodiscard]] static bool FuseBurning() { return Managers::SoundManager::Instance()->IsSoundPlaying(Sound::GrenadeFuse); }
};

TEST_F(HeroTest, ATapThrowsAtTheHerosTargetWhereItStandsAtTheRelease)
{
    Unit& enemy = Spawn(Prefabs().enemyPawnPrefab, {0.0f, -1.0f, 0.0f});
    Settle();
    // Stops the enemy after Settle, so that it stays where the test puts it.
    enemy.speed = 0.0f;
    BattleWithEnergy(2);
    ASSERT_EQ(Hero().TargetUnit(), &enemy);
    const Engine::Vector2 button = TopOf(*Objects().grenadeButton);
    Press(button);
    const Engine::Vector3 moved{0.5f, -1.2f, 0.0f};
    // The new place goes to the registry and to the transform, so that both agree on where the
    // enemy stands.
    Registry().UpdateUnitPosition(enemy.GetTransform(), moved);
    enemy.GetTransform().SetPosition(moved);
    Release(button);
    const auto thrown = GrenadesOfRadius(0.7f);
    ASSERT_EQ(thrown.size(), 1u);
    // The enemy moved from (0, -1) to (0.5, -1.2) between press and release, so a target taken at
    // the press would miss this tolerance by far.
    EXPECT_LT(Engine::Vector3::Distance(thrown.front()->targetPosition, moved), 1e-4f);
    EXPECT_TRUE(thrown.front()->isPlayerGrenade);
    EXPECT_EQ(thrown.front()->damage, 50.0f);
    EXPECT_TRUE(FuseBurning());
}

TEST_F(HeroTest, ACastWhoseHeroDiesBeforeTheAimArrivesNeitherPaysNorThrows)
{
    BattleWithEnergy(2);
    Press(TopOf(*Objects().grenadeButton));
    const Engine::Vector2 field = ScreenOf({1.0f, 2.0f, 0.0f});
    // Moves off the button to a point on the field, which makes this an aimed cast rather than a
    // tap.
    Move(field);
    // The hero falls in the frame of the release, before the cast resumes.
    Units().TakeDamage(Hero(), 1e6f, Unit::UnitType::None, false, 0.0f);
    Release(field);
    EXPECT_EQ(Units().hero.Get(), nullptr);
    EXPECT_TRUE(GrenadesOfRadius(0.7f).empty());
    // The energy is untouched, so a cast must not pay before it is sure to throw.
    EXPECT_EQ(Energy().CurrentEnergy(), 2);
}

TEST_F(HeroTest, AGrenadeTemplateWithoutItsComponentThrowsNothingAndLightsNoFuse)
{
    NoGrenadeInTheTemplate();
    BattleWithEnergy(2);
    // Set up before the tap, so that the error logged during the throw is caught.
    TestSupport::LogCapture log;
    Tap();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Grenade prefab is missing Grenade component!"));
    EXPECT_FALSE(FuseBurning());
    // Searches for grenades of any radius, since a broken template could not be counted on to have
    // the usual one.
    EXPECT_TRUE(world.Runtime().FindObjectsByType<Projectiles::Grenade>().empty());
}

TEST_F(HeroTest, AHeroGrenadesExplosionIsReportedOnlyWhileTheTutorialRuns)
{
    // A throw elsewhere in these tests starts from 2 energy; 4 leaves enough for the two taps
    // here.
    BattleWithEnergy(4);
    int explosions = 0;
    Systems::GrenadeSkillSystem::Instance()->OnGrenadeExploded.Subscribe([&explosions](bool) { ++explosions; });
    auto exploded = [this] {
        const auto thrown = GrenadesOfRadius(0.7f);
        return !thrown.empty() && thrown.back()->hasExploded;
    };
    Tap();
    ASSERT_TRUE(world.StepUntil(exploded, 200));
    EXPECT_EQ(explosions, 0);
    // Lets time pass between the throws. A first grenade still listed last would satisfy the
    // predicate at once, before the second had exploded.
    world.StepSeconds(0.5);
    Tutorial::TutorialManager::Instance()->tutorialActive = true;
    Tap();
    ASSERT_TRUE(world.StepUntil(exploded, 200));
    EXPECT_EQ(explosions, 1);
}

class BossTest : public HeroTest {
protected:
    // The boss far from a lone pawn, both standing still; the hero is out of the boss's reach.
    Characters::Boss& PlaceBoss()
    {
        Unit& boss = Spawn(Prefabs().bossPrefab, {0.0f, 4.0f, 0.0f});
        // A marker value: the first boss test expects 15 after Settle, so the boss's own setup has
        // to replace it.
        boss.attack = 99.0f;
        Unit& pawn = Spawn(Prefabs().pawnPrefab, {2.0f, -4.5f, 0.0f});
        Settle();
        // Comes after Settle, the step in which the boss's attack is replaced, so that these
        // values are written last.
        for (Unit* unit : {&boss, &pawn}) {
            unit->speed = 0.0f;
            unit->attackRange = 0.01f;
        }
        return *boss.GetComponent<Characters::Boss>();
    }
};

TEST_F(BossTest, ThrowsAtItsTargetInTheFirstBattleFrameThenEveryFiveToSevenSeconds)
{
    Characters::Boss& boss = PlaceBoss();
    const Unit& unit = *boss.GetComponent<Unit>();
    EXPECT_EQ(unit.attack, 15.0f) << "the boss fights with its base attack";
    EXPECT_TRUE(boss.CanUseSpecial());
    // With no energy at all the throw still has to come, because the boss does not draw on the
    // player's energy.
    BattleWithEnergy(0);
    const auto thrown = GrenadesOfRadius(1.0f);
    ASSERT_EQ(thrown.size(), 1u);
    ASSERT_NE(unit.TargetUnit(), nullptr);
    EXPECT_LT(Engine::Vector3::Distance(thrown.front()->targetPosition, unit.TargetUnit()->GetTransform().Position()), 1e-4f);
    EXPECT_FALSE(thrown.front()->isPlayerGrenade);
    EXPECT_EQ(thrown.front()->damage, 15.0f);
    EXPECT_TRUE(FuseBurning());

    for (int round = 0; round < 3; ++round) {
        ASSERT_FALSE(boss.CanUseSpecial());
        const double thrownAt = Engine::Time::ScaledTime();
        ASSERT_TRUE(world.StepUntil([&boss] { return boss.CanUseSpecial(); }, 1000));
        const double waited = Engine::Time::ScaledTime() - thrownAt;
        EXPECT_GE(waited, 5.0);
        // Readiness is seen only at the end of a step, so the wait may run over by one step.
        EXPECT_LE(waited, 7.0 + world.Runtime().FixedDeltaTime());
        // One more step lets the ready boss throw, which starts the next cooldown and makes the
        // check at the top of the loop hold again.
        world.Step();
    }
}

// Measured from the target at (0, -2), near is 0.9 away and far 1.2, on either side of the radius
// of 1. The enemy pawn is about 0.58 away, well inside, and has to keep its health because it is
// on the boss's side.
TEST_F(BossTest, ItsGrenadeHurtsOnlyPlayerUnitsWithinOneUnitEachByTheBossesAttack)
{
    Unit& boss = Spawn(Prefabs().bossPrefab, {0.0f, 4.0f, 0.0f});
    Unit& target = Spawn(Prefabs().pawnPrefab, {0.0f, -2.0f, 0.0f});
    Unit& near = Spawn(Prefabs().pawnPrefab, {0.9f, -2.0f, 0.0f});
    Unit& far = Spawn(Prefabs().pawnPrefab, {-1.2f, -2.0f, 0.0f});
    Unit& enemy = Spawn(Prefabs().enemyPawnPrefab, {0.5f, -2.3f, 0.0f});
    Settle();
    for (Unit* unit : {&boss, &target, &near, &far, &enemy}) {
        unit->speed = 0.0f;
        unit->attackRange = 0.01f;
    }
    // Written after Settle, since an earlier value would be replaced by the base attack. It
    // differs from 15 to show that the grenade takes the attack at the throw.
    boss.attack = 12.0f;
    struct Health {
        Unit* unit;
        float before;
        float lost;
    };
    // Health is read before the battle starts, and the last number is the loss expected by the
    // time the grenade has exploded.
    Health healths[] = {{&target, target.currentHealth, 12.0f}, {&near, near.currentHealth, 12.0f}, {&far, far.currentHealth, 0.0f},
                        {&enemy, enemy.currentHealth, 0.0f}};
    BattleWithEnergy(0);
    // From the boss at (0, 4) the target is 6 away, near about 6.07 and far about 6.12.
    ASSERT_EQ(boss.TargetUnit(), &target) << "the pawn nearest the boss";
    ASSERT_TRUE(world.StepUntil([this] { return GrenadesOfRadius(1.0f).front()->hasExploded; }, 300));
    for (const Health& health : healths) {
        EXPECT_FLOAT_EQ(health.before - health.unit->currentHealth, health.lost) << health.unit->Object().Name();
    }
}

TEST_F(BossTest, ItsCooldownStandsStillWhileTheGameIsPaused)
{
    Characters::Boss& boss = PlaceBoss();
    BattleWithEnergy(0);
    ASSERT_FALSE(boss.CanUseSpecial());
    Engine::Time::SetTimeScale(0.0f);
    // Twice the 450 steps that are enough for the whole cooldown below, so a cooldown running on
    // during the pause would be over by now.
    world.Step(900);
    // Kept in a variable so that the time scale is back to 1 before the result is judged.
    const bool readyWhilePaused = boss.CanUseSpecial();
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(readyWhilePaused);
    EXPECT_TRUE(world.StepUntil([&boss] { return boss.CanUseSpecial(); }, 450));
}

TEST_F(BossTest, WithoutAGrenadeInTheTemplateItLightsNoFuseAndStillCoolsDown)
{
    NoGrenadeInTheTemplate();
    Characters::Boss& boss = PlaceBoss();
    BattleWithEnergy(0);
    EXPECT_FALSE(FuseBurning());
    // The cooldown starts although nothing was thrown, so the boss does not try again in every
    // frame.
    EXPECT_FALSE(boss.CanUseSpecial());
    EXPECT_TRUE(world.Runtime().FindObjectsByType<Projectiles::Grenade>().empty());
}

}
}
