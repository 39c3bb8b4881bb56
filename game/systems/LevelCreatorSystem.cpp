#include "game/systems/LevelCreatorSystem.h"

#include "engine/core/GameObject.h"
#include "game/managers/SaveManager.h"

namespace Systems {

void LevelCreatorSystem::Awake()
{
    if (!_instance) {
        _instance = this;
    } else if (_instance.Get() != this) {
        Engine::Destroy(&Object());
    }
}

void LevelCreatorSystem::Start() { LoadLevel().Forget(); }

Engine::Task<void> LevelCreatorSystem::LoadLevel()
{
    co_await Engine::SwitchToMainThread{};
    CurrentLevel = Managers::SaveManager::LoadCurrentLevel();
    CurrentFormationLevel = Managers::SaveManager::LoadCurrentFormationLevel();
    _currentFormationId = Managers::SaveManager::LoadFormationId();
    _consecutiveWins = Managers::SaveManager::LoadConsecutiveWins();
    _consecutiveDefeats = Managers::SaveManager::LoadConsecutiveDefeats();
}

}
