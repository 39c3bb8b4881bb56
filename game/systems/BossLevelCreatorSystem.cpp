#include "game/systems/BossLevelCreatorSystem.h"

#include "engine/async/MainThread.h"
#include "engine/core/GameObject.h"
#include "game/managers/SaveManager.h"
#include "game/systems/HeroReset.h"

#include <algorithm>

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

void BossLevelCreatorSystem::OnBossFightComplete(bool playerWon)
{
    DidPlayerWin = playerWon;
    if (playerWon) {
        currentBossLevel = std::min(currentBossLevel + 1, BossLevelCount);
        Managers::SaveManager::SaveBossProgress(currentBossLevel);
    }
    HeroReset::AfterBattle();
}

}
