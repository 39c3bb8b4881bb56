/*
 * Spawns a small known formation in the main scene and checks the enemies' places, statistics,
 * fallback templates and the capacity handed to the battle manager. Each test starts from the
 * formation loaded in SetUp, and most then prepare the enemy statistics before spawning, since
 * spawning reads them. The results are gathered from the scene and sorted by type, so that a test
 * can address an enemy by index.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/core/Transform.h"
#include "game/characters/Unit.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/BattleManager.h"
#include "game/systems/LevelCreatorSystem.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/systems/FormationFixture.h"
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace GameTests {
namespace {

using Characters::Unit;
using Systems::LevelCreatorSystem;
using UnitType = Unit::UnitType;

// A formation of a pawn at the top-left cell, an archer at the top-right and a catapult in the middle
// of the bottom row: weight 9.
std::string CornerFormation()
{
    // The cells are the 10 rows of 11 laid end to end, so row 9, column 5 is index 9 × 11 + 5 =
    // 104. The weight of 9 is 1 + 2 + 6 for the three units, not the sum of the cell values.
    std::vector<int> cells(110, 0);
    cells[0] = 1;
    cells[10] = 2;
    cells[9 * 11 + 5] = 3;
    return FormationFixture::File({FormationFixture::Entry(1, "mixed", 9, cells)});
}

class EnemySpawnTest : public MainSceneTest {
protected:
    static LevelCreatorSystem& Levels() { return *LevelCreatorSystem::Instance(); }

    void SetUp() override
    {
        // The base set-up comes first because the lines after it use the level creator's instance.
        // Assigning the text alone is not enough: the formations are read from it by the load
        // call.
        MainSceneTest::SetUp();
        Levels().formationJsonFile = CornerFormation();
        Levels().LoadFormationsFromJson();
        Levels().levelDifficultySettings.clear();
    }

    // The enemies on the battlefield, by type.
    [[nodiscard]] std::vector<Unit*> Enemies()
    {
        std::vector<Unit*> enemies;
        for (Unit* unit : world.Runtime().FindObjectsByType<Unit>()) {
            if (!unit->isPlayerUnit && unit->unitType != UnitType::Hero) {
                enemies.push_back(unit);
            }
        }
        // The order in which the scene returns its objects is not relied on; after sorting, index
        // 0 is the pawn, 1 the archer and 2 the catapult.
        std::sort(enemies.begin(), enemies.end(), [](Unit* a, Unit* b) { return a->unitType < b->unitType; });
        return enemies;
    }

    // The placement manager holds the capacity and the running sum starts again from zero.
    static void ExpectCapacityHandedOver(int capacity)
    {
        EXPECT_EQ(Managers::BattleManager::Instance()->RemainingCapacity(), capacity);
        EXPECT_EQ(Levels().PlayerCapacity, 0);
    }
};

TEST_F(EnemySpawnTest, SpawnsEachEnemyCellInTheSpawnAreaAndSumsTheCapacity)
{
    Levels().SetupEnemyStats();
    Levels().SpawnEnemiesInFormation();
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 3u);
    ExpectCapacityHandedOver(9);
    // Eleven columns share a width of 4 centred on x = 0, and a unit stands in the middle of its
    // cell: column 5 lies at -2 + 5.5 × 4 / 11 = 0. The ten rows run downwards in steps of 0.4,
    // from 3.8 for row 0 to 0.2 for row 9.
    const float cellWidth = 4.0f / 11.0f;
    struct Expected {
        UnitType type;
        float x;
        float y;
    };
    const Expected expected[] = {{UnitType::Pawn, -2.0f + cellWidth * 0.5f, 3.8f},
                                 {UnitType::Archer, -2.0f + cellWidth * 10.5f, 3.8f},
                                 {UnitType::Catapult, 0.0f, 0.2f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(enemies[i]->unitType, expected[i].type);
        const auto position = enemies[i]->GetTransform().Position();
        EXPECT_NEAR(position.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(position.y, expected[i].y, 1e-5f) << i;
        EXPECT_EQ(enemies[i]->GetTransform().Parent(), &Objects().mainMapCanvas->GetTransform());
    }
}

TEST_F(EnemySpawnTest, TheTutorialGivesACapacityOfFiveWhateverTheFormation)
{
    // Set before the spawn, which hands the capacity over. All three enemies still appear; only
    // the capacity changes, from 9 to 5.
    Tutorial::TutorialManager::Instance()->tutorialActive = true;
    Levels().SetupEnemyStats();
    Levels().SpawnEnemiesInFormation();
    EXPECT_EQ(Enemies().size(), 3u);
    ExpectCapacityHandedOver(5);
}

struct SpawnScalingCase {
    const char* name;
    int defeats;
    float factor;
};

// The parameter comes in through WithParamInterface because EnemySpawnTest already derives from
// the test base class, and TestWithParam would bring in a second one.
class EnemySpawnScalingTest : public EnemySpawnTest, public ::testing::WithParamInterface<SpawnScalingCase> {};

// A losing streak of three or more scales the spawned enemies again by the streak factor; every enemy
// also draws one spread factor in [0.95, 1.05] for its health, attack and cooldown, none for its gold.
TEST_P(EnemySpawnScalingTest, AppliesTheLevelsStatisticsWithTheSpreadAndTheLosingStreak)
{
    const SpawnScalingCase& c = GetParam();
    Levels().CurrentLevel = 900;
    for (int i = 0; i < c.defeats; ++i) {
        Levels().UpdateGameState(false);
    }
    // Set after the defeats and before the statistics are prepared, so these are worked out for
    // level 6 whatever level the defeats left behind.
    Levels().CurrentLevel = 6;
    Levels().SetupEnemyStats();
    Levels().SpawnEnemiesInFormation();
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 3u);
    for (Unit* enemy : enemies) {
        const auto& stats = Levels().EnemyStatsPerUnitType().at(enemy->unitType);
        // The drawn spread cannot be known beforehand, so it is worked back from the health; the
        // same r must then explain the attack and the cooldown.
        const float r = enemy->maxHealth / (c.factor * stats.MaxHealth);
        EXPECT_GE(r, 0.95f - 1e-5f);
        EXPECT_LE(r, 1.05f + 1e-5f);
        EXPECT_NEAR(enemy->attack, r * (c.factor * stats.Attack), 1e-3f);
        // The cooldown is divided where the attack is multiplied, so a weaker enemy also strikes
        // less often: a factor of 0.8 makes the wait 1.25 times as long.
        EXPECT_NEAR(enemy->attackCooldown, stats.AttackCooldown / c.factor / r, 1e-5f);
        // Gold goes up as the enemy gets weaker and its fraction is cut off: a worth of 10 at
        // factor 0.8 becomes 12.5 and is paid as 12.
        EXPECT_EQ(enemy->unitGoldWorth, static_cast<std::int64_t>(static_cast<float>(stats.UnitGoldWorth) / c.factor));
    }
}

INSTANTIATE_TEST_SUITE_P(Defeats, EnemySpawnScalingTest,
                         ::testing::Values(SpawnScalingCase{"None", 0, 1.0f}, SpawnScalingCase{"Two", 2, 1.0f},
                                           SpawnScalingCase{"Three", 3, 0.8f}, SpawnScalingCase{"Six", 6, 0.75f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EnemySpawnTest, AnEnemyWithoutStatisticsKeepsItsTemplatesValues)
{
    TestSupport::LogCapture log;
    // SetupEnemyStats is left out on purpose, so the spawn finds no statistics for these types.
    Levels().SpawnEnemiesInFormation();
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Enemy stats for unit type Pawn not available!"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Enemy stats for unit type Catapult not available!"));
    // The copy is made after the enemies were collected, so it is not counted among them.
    auto& copy = Engine::Instantiate(*Core::PrefabReferences::Instance()->enemyPawnPrefab);
    EXPECT_EQ(enemies[0]->maxHealth, copy.GetComponent<Unit>()->maxHealth);
}

TEST_F(EnemySpawnTest, AMissingTemplateFallsBackToTheEnemyPawn)
{
    Core::PrefabReferences::Instance()->enemyArcherPrefab = nullptr;
    // The templates are gathered again so that the cleared archer reference takes effect before
    // the spawn.
    Levels().InitializeEnemyPrefabs();
    Levels().SetupEnemyStats();
    TestSupport::LogCapture log;
    Levels().SpawnEnemiesInFormation();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Prefab for enemy type Archer not found. Using default enemy pawn."));
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 3u);
    // The type comes from the template, so the archer's cell counts as a second pawn beside the
    // real one.
    EXPECT_EQ(std::count_if(enemies.begin(), enemies.end(), [](Unit* u) { return u->unitType == UnitType::Pawn; }), 2);
    ExpectCapacityHandedOver(9); // the capacity follows the formation, not the template
}

}
}
