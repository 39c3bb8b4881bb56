/*
 * Plays the same battle twice, each time in a fresh game, first on one worker and then on eight,
 * and expects the same result from both. Fight sets up the world, adds the armies and steps frame
 * by frame until the battle state ends. The worker count is set outside the game world, so the
 * test reads it first and puts it back after both fights.
 */
#include "engine/async/ParallelFor.h"
#include "tests/game/battle/BattleFixture.h"

namespace GameTests {
namespace {

using GameState = Managers::GameManager::GameState;

struct Outcome {
    GameState state;
    int frames;
    int kills;
};

// Gives each side 24 pawns in two rows of 12, five archers and a catapult. For i = 13 the column
// is 1 and the row 1, so the pawn stands at (-1.5, -1.55) and its enemy at (-1.5, 2.35).
void PlaceMixedArmies()
{
    const auto& prefabs = *Core::PrefabReferences::Instance();
    Engine::Transform* parent = &Core::ObjectReferences::Instance()->mainMapCanvas->GetTransform();
    auto spawn = [parent](const std::shared_ptr<const Engine::Prefab>& prefab, float x, float y) {
        Engine::Instantiate(*prefab, {x, y, 0.0f}, 0.0f, parent);
    };
    for (int i = 0; i < 24; ++i) {
        const float x = -1.8f + 0.3f * static_cast<float>(i % 12);
        const float row = 0.35f * static_cast<float>(i / 12);
        spawn(prefabs.pawnPrefab, x, -1.2f - row);
        spawn(prefabs.enemyPawnPrefab, x, 2.0f + row);
    }
    for (int i = 0; i < 5; ++i) {
        const float x = -1.6f + 0.8f * static_cast<float>(i);
        spawn(prefabs.archerPrefab, x, -2.6f);
        spawn(prefabs.enemyArcherPrefab, x, 3.4f);
    }
    spawn(prefabs.catapultPrefab, -0.8f, -3.4f);
    spawn(prefabs.enemyCatapultPrefab, 0.8f, 4.2f);
}

// A whole seeded battle in a fresh game, with the separation pass on the given number of workers.
Outcome Fight(int workers)
{
    Engine::SetParallelWorkers(workers);
    TestSupport::GameWorld world;
    Engine::Preferences::SetInt("FirstTime", 0);
    world.LoadMainScene();
    EXPECT_TRUE(world.StepUntil([] { return !Managers::UnitManager::Instance()->playerUnits.Empty(); }, 10));
    PlaceMixedArmies();
    world.Step(3);
    auto& game = *Managers::GameManager::Instance();
    game.ChangeGameState(GameState::Battle);
    int frames = 0;
    // The cap of 10800 frames keeps an endless battle from hanging the test. The state is then
    // still Battle, which the check for Victory or Defeat refuses.
    while (frames < 60 * 180 && game.CurrentState() == GameState::Battle) {
        world.Step();
        ++frames;
    }
    return {game.CurrentState(), frames, Managers::UnitManager::Instance()->killCount};
}

TEST(BattleScenarioTest, ASeededBattleEndsAlikeOnOneWorkerAndOnEight)
{
    const int workers = Engine::ParallelWorkers();
    const Outcome serial = Fight(1);
    const Outcome parallel = Fight(8);
    Engine::SetParallelWorkers(workers);
    // Comes after the worker count is restored, because a failed ASSERT leaves the test at once.
    ASSERT_TRUE(serial.state == GameState::Victory || serial.state == GameState::Defeat);
    EXPECT_GT(serial.kills, 0);
    EXPECT_EQ(parallel.state, serial.state);
    EXPECT_EQ(parallel.frames, serial.frames);
    EXPECT_EQ(parallel.kills, serial.kills);
}

}
}
