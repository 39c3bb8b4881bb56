/*
 * Checks the bridge maps in two ways: a battle fought out on each of the ten, and a look through
 * the whole map list. The battle test picks its map by the enum's number, lets the scene step,
 * then lines up two pawn armies on opposite sides and waits for the battle to end. The list test
 * keeps that number valid, because an enum value must equal the map's place in the list.
 */
#include "engine/async/ParallelFor.h"
#include "game/core/Enums.h"
#include "game/managers/MapManager.h"
#include "tests/game/battle/BattleFixture.h"

namespace GameTests {
namespace {

using MapName = Core::Enums::Map;

class BridgeMapTest : public BattleFixture, public ::testing::WithParamInterface<MapName> {};

TEST_P(BridgeMapTest, AMeleeArmyCrossesTheRiverAndTheBattleEnds)
{
    Managers::MapManager::Instance()->SetMap(static_cast<int>(GetParam()));
    world.Step(2);
    ASSERT_FALSE(Registry().ObstacleAreas.empty());
    // With a range of 0.1 the hero cannot strike enemies that are still far off, so the fight
    // needs units that walk to each other.
    Hero().attackRange = 0.1f;
    for (int i = 0; i < 8; ++i) {
        // Eight columns centred on zero: i = 0 gives -2.1 and i = 7 gives 2.1.
        const float x = -2.1f + 0.6f * static_cast<float>(i);
        Spawn(Prefabs().pawnPrefab, {x, -3.0f, 0.0f});
        Spawn(Prefabs().enemyPawnPrefab, {x, 4.0f, 0.0f});
    }
    Settle();
    StartBattle();
    // The cap is 14400 steps, 240 seconds at sixty steps a second; an army stuck at the water
    // fails here instead of hanging.
    ASSERT_TRUE(world.StepUntil([this] { return BattleOver(); }, 60 * 240));
}

INSTANTIATE_TEST_SUITE_P(Maps, BridgeMapTest,
                         ::testing::Values(MapName::DesertSingleBridge, MapName::DesertDoubleBridge, MapName::ForestSingleBridge,
                                           MapName::ForestDoubleBridge, MapName::BeachSingleBridge, MapName::BeachDoubleBridge,
                                           MapName::VolcanoSingleBridge, MapName::VolcanoDoubleBridge,
                                           MapName::JungleSingleBridge, MapName::JungleDoubleBridge),
                         [](const auto& info) { return "Map" + std::to_string(static_cast<int>(info.param)); });

class MapListTest : public BattleFixture {};

TEST_F(MapListTest, HoldsTheSeventeenMapsInOrderWithTheirOwnLooks)
{
    const auto& maps = Managers::MapManager::Instance()->mapObstaclesList;
    ASSERT_EQ(maps.size(), 17u);
    for (std::size_t i = 0; i < maps.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(maps[i].mapName), i);
        EXPECT_NE(maps[i].background, nullptr);
        // Every region's second and third maps have the river: one bridge, then two.
        const bool bridges = i != 0 && i != 16 && i % 3 != 1;
        // Obstacles are expected at 2, 3, 5, 6, 8, 9, 11, 12, 14 and 15, ten maps in all.
        EXPECT_EQ(!maps[i].obstacles.empty(), bridges) << "map " << i;
    }
}

}
}
