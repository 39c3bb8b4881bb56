#include "tests/game/battle/BattleFixture.h"

namespace GameTests {
namespace {

class BattleScenarioTest : public BattleFixture {};

TEST_F(BattleScenarioTest, MixedArmiesFightToAnEnd)
{
    for (int i = 0; i < 6; ++i) {
        Spawn(Prefabs().pawnPrefab, {-1.5f + 0.6f * static_cast<float>(i), -1.5f, 0.0f});
        Spawn(Prefabs().enemyPawnPrefab, {-1.5f + 0.6f * static_cast<float>(i), 2.5f, 0.0f});
    }
    Spawn(Prefabs().archerPrefab, {-1.0f, -2.5f, 0.0f});
    Spawn(Prefabs().catapultPrefab, {1.0f, -2.8f, 0.0f});
    Spawn(Prefabs().enemyArcherPrefab, {-1.0f, 3.5f, 0.0f});
    Spawn(Prefabs().enemyCatapultPrefab, {1.0f, 3.8f, 0.0f});
    Settle();
    StartBattle();
    ASSERT_TRUE(world.StepUntil([this] { return BattleOver(); }, 60 * 120));
}

}
}
