/*
 * Gives the scene's boss level creator a prefab, weight and formation shape for each escort unit.
 * The creator must exist before this runs; if none is found, the error is logged and no escort is
 * set.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "game/core/references/PrefabReferences.h"
#include "game/systems/BossLevelCreatorSystem.h"

namespace Content::MainScene {

void BuildBossEscort(const Core::PrefabReferences& prefabs)
{
    // Runtime::Current is used unchecked, so a runtime must exist.
    auto* bosses = Engine::Runtime::Current().FindFirstObjectByType<Systems::BossLevelCreatorSystem>();
    if (bosses == nullptr) {
        Engine::Log::Error("No boss level creator to give the boss escort to");
        return;
    }
    using Formation = Systems::UnitData::FormationType;
    // The escort weighs as the same units do in a formation file.
    bosses->pawnData = {prefabs.enemyPawnPrefab, 1, Formation::Square};
    bosses->archerData = {prefabs.enemyArcherPrefab, 2, Formation::Triangle};
    bosses->catapultData = {prefabs.enemyCatapultPrefab, 6, Formation::Line};
}

}
