/*
 * Answers whether the upgrade grid is ready for the tutorial by combining the scene manager's
 * loading state with a lookup of the grid object, without changing either.
 */
#include "game/tutorial/LoadedUpgradeGrid.h"

#include "engine/core/Runtime.h"
#include "game/managers/ManageScene.h"
#include "game/managers/UpgradeGridManager.h"
#include "game/ui/UpgradeContainer.h"

namespace Tutorial {

Managers::UpgradeGridManager* LoadedUpgradeGrid::Find()
{
    // Find can be called with no runtime in place, and then answers null.
    if (!Engine::Runtime::HasCurrent()) {
        return nullptr;
    }
    return Engine::Runtime::Current().FindFirstObjectByType<Managers::UpgradeGridManager>();
}

bool LoadedUpgradeGrid::IsBuilt()
{
    const Managers::ManageScene* scenes = Managers::ManageScene::Instance();
    const Managers::UpgradeGridManager* grid = Find();
    if (scenes == nullptr || !scenes->isUpgradeSceneLoaded || grid == nullptr) {
        return false;
    }
    // The size test must come first, as it guards the index: row 3 needs four containers.
    return grid->allContainers.size() > TaughtRow && grid->allContainers[TaughtRow];
}

bool LoadedUpgradeGrid::IsBuiltWithoutTheTaughtRow()
{
    const Managers::ManageScene* scenes = Managers::ManageScene::Instance();
    if (scenes == nullptr || !scenes->IsUpgradeSceneSettled()) {
        return false;
    }
    const Managers::UpgradeGridManager* grid = Find();
    // A grid that exists but has not started may still gain the row, so it is not yet reported as
    // lacking it.
    return (grid == nullptr || grid->HasStarted()) && !IsBuilt();
}

}
