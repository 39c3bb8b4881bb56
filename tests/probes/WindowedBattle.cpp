// Plays one battle of two armies placed by code in the game's main scene, in a window (or headless with
// --headless --frames N), and prints "battle started" and then "battle ended: victory" or
// "battle ended: defeat" as they happen.
// Usage: WindowedBattle DATA_FOLDER [--headless --frames N]
#include "tests/probes/ProbeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/platform/sdl/AppEntry.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/GameManager.h"
#include "game/managers/UnitManager.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Managers::GameManager;

// Looks the parent canvas up on each call and dereferences it unchecked, so it may run only once
// the scene's ObjectReferences exists.
void Spawn(const std::shared_ptr<const Engine::Prefab>& prefab, float x, float y)
{
    Engine::Transform* parent = &Core::ObjectReferences::Instance()->mainMapCanvas->GetTransform();
    Engine::Instantiate(*prefab, {x, y, 0.0f}, 0.0f, parent);
}

// Places 27 player units on the negative y side (21 pawns, 4 archers, 2 catapults) against 26
// enemies, which have one catapult, on the positive side.
void PlaceArmies()
{
    const Core::PrefabReferences& prefabs = *Core::PrefabReferences::Instance();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 7; ++column) {
            // Seven columns centred on x = 0, from -1.8 to 1.8. Rows step away from the middle:
            // -1.0, -1.5, -2.0 for the player and 2.0, 2.5, 3.0 for the enemy.
            const float x = -1.8f + 0.6f * static_cast<float>(column);
            Spawn(prefabs.pawnPrefab, x, -1.0f - 0.5f * static_cast<float>(row));
            Spawn(prefabs.enemyPawnPrefab, x, 2.0f + 0.5f * static_cast<float>(row));
        }
    }
    for (int column = 0; column < 4; ++column) {
        const float x = -1.5f + 1.0f * static_cast<float>(column);
        Spawn(prefabs.archerPrefab, x, -2.8f);
        Spawn(prefabs.enemyArcherPrefab, x, 3.8f);
    }
    Spawn(prefabs.catapultPrefab, -1.0f, -3.5f);
    Spawn(prefabs.catapultPrefab, 1.0f, -3.5f);
    Spawn(prefabs.enemyCatapultPrefab, 0.0f, 4.4f);
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [--headless --frames N]\n", argv[0]);
        return 2;
    }
    Engine::Runtime runtime;
    Probes::LoadMainScene(runtime, argv[1]);

    // Moves forward by at most one stage per rendered frame and never back, so the armies are
    // placed once and each message is printed once.
    enum class Stage { Loading, Placed, Fighting, Ended } stage = Stage::Loading;
    const int handler = runtime.AddPhaseHandler(Engine::FramePhase::Render, [&stage] {
        Managers::UnitManager* units = Managers::UnitManager::Instance();
        GameManager* game = GameManager::Instance();
        // The handler is added before the app runs, so frames without both managers are skipped.
        if (units == nullptr || game == nullptr) {
            return;
        }
        const auto state = game->CurrentState();
        switch (stage) {
        case Stage::Loading:
            // A player unit must already be there as well as the menu state; the next stage counts
            // on that unit.
            if (!units->playerUnits.Empty() && state == GameManager::GameState::MainMenu) {
                PlaceArmies();
                stage = Stage::Placed;
            }
            return;
        case Stage::Placed:
            // One player unit was present before the placing, so a count above 1 shows that placed
            // ones have joined the list too.
            if (units->EnemyUnits.Count() > 0 && units->playerUnits.Count() > 1) {
                game->ChangeGameState(GameManager::GameState::Battle);
                std::printf("battle started\n");
                // Output to a pipe is buffered in blocks, so without the flush a waiting reader
                // would not see the line yet.
                std::fflush(stdout);
                stage = Stage::Fighting;
            }
            return;
        case Stage::Fighting:
            if (state == GameManager::GameState::Victory || state == GameManager::GameState::Defeat) {
                std::printf("battle ended: %s\n", state == GameManager::GameState::Victory ? "victory" : "defeat");
                std::fflush(stdout);
                stage = Stage::Ended;
            }
            return;
        case Stage::Ended: return;
        }
    });
    std::vector<const char*> arguments{argv[0]};
    // Drops the data folder, which is used up above: "WindowedBattle data --headless --frames 600"
    // reaches RunApp as "WindowedBattle --headless --frames 600".
    for (int i = 2; i < argc; ++i) {
        arguments.push_back(argv[i]);
    }
    const int result = Engine::RunApp(runtime, static_cast<int>(arguments.size()), arguments.data());
    // The handler refers to the local stage, which is destroyed before the runtime, so it has to
    // go first.
    runtime.RemovePhaseHandler(handler);
    return result;
}
