#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "game/core/Singleton.h"

#include <memory>

namespace Engine {
class RectTransform;
}

namespace Managers {

// Builds the boss menu's list: one entry for the boss level the player is at.
class BossLevelGridManager : public Core::Singleton<BossLevelGridManager> {
public:
    std::shared_ptr<const Engine::Prefab> bossLevelItemPrefab;
    Engine::Handle<Engine::RectTransform> contentRectTransform;

    void SetupBossLevelGrid();

protected:
    void Start() override { SetupBossLevelGrid(); }
};

}
