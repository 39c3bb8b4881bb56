#include "game/systems/BossLevelCreatorSystem.h"

#include "engine/core/GameObject.h"
#include "game/managers/SaveManager.h"

namespace Systems {

void BossLevelCreatorSystem::Awake()
{
    if (_instance && _instance.Get() != this) {
        Engine::Destroy(&Object());
        return;
    }
    _instance = this;
}

Engine::Task<void> BossLevelCreatorSystem::LoadBossLevel()
{
    co_await Engine::SwitchToMainThread{};
    currentBossLevel = Managers::SaveManager::LoadBossProgress();
}

}
