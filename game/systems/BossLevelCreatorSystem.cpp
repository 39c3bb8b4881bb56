#include "game/systems/BossLevelCreatorSystem.h"

#include "engine/async/MainThread.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/GameManager.h"
#include "game/managers/ManageScene.h"
#include "game/managers/SaveManager.h"
#include "game/systems/BossLevelTable.h"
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

void BossLevelCreatorSystem::Start()
{
    const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance();
    bossLevels.clear();
    bossLevels.reserve(BossLevelCount);
    for (int row = 0; row < BossLevelCount; ++row) {
        const BossLevelTable::Row values = BossLevelTable::RowAt(row);
        bossLevels.push_back({prefabs != nullptr ? prefabs->bossPrefab : nullptr, values.rewardAmount,
                              values.difficultyMultiplier, values.totalCapacity});
    }
}

void BossLevelCreatorSystem::SetupBossLevel()
{
    if (Managers::GameManager* game = Managers::GameManager::Instance()) {
        game->ChangeGameState(Managers::GameManager::GameState::BossSetup);
    }
    if (Managers::ManageScene* scenes = Managers::ManageScene::Instance()) {
        scenes->UnloadBossMenuScene();
    }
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

void BossLevelCreatorSystem::UnsetupLevel()
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects == nullptr || !objects->hero) {
        RecreateHero();
    }
    ResetHeroTransform();
    if (objects != nullptr) {
        if (Engine::GameObject* canvas = objects->mainMapCanvas.Get()) {
            const Engine::GameObject* hero = objects->hero.Get();
            Engine::Transform& map = canvas->GetTransform();
            for (std::size_t i = 0; i < map.ChildCount(); ++i) {
                if (Engine::GameObject& child = map.GetChild(i).Object(); &child != hero) {
                    Engine::Destroy(&child);
                }
            }
        }
    }
    ResetBattleManager();
    RemoveButtonListeners();
}

}
