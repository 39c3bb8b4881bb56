/*
 * Builds a boss level on the map and takes it down again. Start turns the boss table into rows,
 * LoadBossLevel restores the level reached, and SetupBossLevel changes the state, binds the
 * buttons, moves the hero and spawns boss and escort from the row that CurrentRow picks. Start has
 * to run before a set-up, since an empty table makes it fail. While spawning, PlayerCapacity
 * gathers the escort's weight, goes to the battle manager's slider and returns to zero. A set-up
 * that throws and the back button both pass through UnsetupLevel to the boss menu.
 */
#include "game/systems/BossLevelCreatorSystem.h"

#include "engine/async/MainThread.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/characters/Unit.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/ManageScene.h"
#include "game/managers/SaveManager.h"
#include "game/managers/SoundManager.h"
#include "game/systems/BossLevelTable.h"
#include "game/systems/LevelCreatorSystem.h"
#include "game/systems/MapSpawner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

namespace Systems {
namespace {

using Managers::GameManager;

// The escort offsets are relative to the boss, so moving the boss moves the whole group. With the
// boss at y 3.2 and the hero at -3, the pawns centre on 1.2 between them, the archers on 2.7 to
// either side, and the catapults on 4.7 behind the boss.
constexpr Engine::Vector3 BossSpawnPosition{0.0f, 3.2f, 0.0f};
constexpr Engine::Vector3 HeroBossSetupPosition{0.0f, -3.0f, 0.0f};
constexpr Engine::Vector3 PawnOffset{0.0f, -2.0f, 0.0f};
constexpr Engine::Vector3 LeftArcherOffset{-1.5f, -0.5f, 0.0f};
constexpr Engine::Vector3 RightArcherOffset{1.5f, -0.5f, 0.0f};
constexpr Engine::Vector3 CatapultOffset{0.0f, 1.5f, 0.0f};

}

void BossLevelCreatorSystem::Awake()
{
    // A second creator destroys its own game object and returns before the assignment, so Instance
    // keeps giving the first one.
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
        // Without the prefab references the row is still stored, with a null template: reward,
        // multiplier and capacity stay usable, and SpawnBossLevel plays the level without a boss.
        bossLevels.push_back({prefabs != nullptr ? prefabs->bossPrefab : nullptr, values.rewardAmount,
                              values.difficultyMultiplier, values.totalCapacity});
    }
}

Engine::Task<void> BossLevelCreatorSystem::LoadBossLevel()
{
    // The set-up and end steps use currentBossLevel without a lock, so the load and the write wait
    // for the main thread.
    co_await Engine::SwitchToMainThread{};
    currentBossLevel = Managers::SaveManager::LoadBossProgress();
}

const BossLevelData* BossLevelCreatorSystem::CurrentRow() const
{
    if (bossLevels.empty()) {
        return nullptr;
    }
    // Levels count from 1 and rows from 0: with 100 rows, level 1 takes index 0 and level 100
    // index 99, while a stored 0 or 101 is clamped to the nearest row. The pointer leads into
    // bossLevels and holds until the vector is filled again.
    const int last = static_cast<int>(bossLevels.size()) - 1;
    return &bossLevels[static_cast<std::size_t>(std::clamp(currentBossLevel - 1, 0, last))];
}

void BossLevelCreatorSystem::SetupBossLevel()
{
    ChangeState(GameManager::GameState::BossSetup);
    if (Managers::ManageScene* scenes = Managers::ManageScene::Instance()) {
        scenes->UnloadBossMenuScene();
    }
    AddButtonListeners();
    Engine::Handle<BossLevelCreatorSystem> self(this);
    // The listener may outlive this component, so it keeps a handle and looks it up at each tap
    // instead of capturing this.
    BindBackButton([self] {
        if (BossLevelCreatorSystem* bosses = self.Get()) {
            bosses->ExitButtonOnClick();
        }
    });
    // The message is copied out because the exception is gone once its handler ends. UnsetupLevel
    // then clears what was spawned before the throw, such as a boss whose escort has an unknown
    // layout.
    std::string error;
    try {
        SpawnBossLevel();
        return;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    Engine::Log::Error("The boss level could not be set up (" + error + "); back to the boss menu.");
    UnsetupLevel();
    ChangeState(GameManager::GameState::BossMenu);
}

void BossLevelCreatorSystem::SpawnBossLevel()
{
    const BossLevelData* data = CurrentRow();
    if (data == nullptr) {
        throw std::runtime_error("the boss table is empty");
    }
    if (const Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        if (Engine::GameObject* hero = objects->hero.Get()) {
            hero->GetTransform().SetPosition(HeroBossSetupPosition);
        }
    }
    const Engine::Vector3 centre = CalculateBossSpawnPosition();
    if (!data->bossPrefab) {
        Engine::Log::Error("No boss template: boss level " + std::to_string(currentBossLevel) + " is played by the escort alone.");
    } else if (Characters::Unit* boss = MapSpawner::SpawnUnit(*data->bossPrefab, centre)) {
        ApplyDifficulty(*boss, data->difficultyMultiplier);
    }
    std::vector<Characters::Unit*> escort;
    // Zeroed before the escort because SpawnUnitsInFormation adds to it, and a set-up that threw
    // midway can have left a partial sum.
    PlayerCapacity = 0;
    SpawnEscort(*data, centre, escort);
    for (Characters::Unit* unit : escort) {
        ApplyDifficulty(*unit, data->difficultyMultiplier);
    }
    // The player may place as much weight as the escort has; the boss itself is not counted.
    if (Managers::BattleManager* battle = Managers::BattleManager::Instance()) {
        battle->InitializeUnitCapacitySlider(PlayerCapacity);
    }
    PlayerCapacity = 0;
}

void BossLevelCreatorSystem::SpawnEscort(const BossLevelData& data, Engine::Vector3 centre, std::vector<Characters::Unit*>& units)
{
    const BossLevelTable::EscortCounts counts =
        BossLevelTable::Escort(data.totalCapacity, currentBossLevel, pawnData.weight, archerData.weight, catapultData.weight);
    // The four groups append to one list, so the caller can scale the whole escort in a single
    // pass.
    SpawnUnitsInFormation(pawnData, counts.pawns, centre + PawnOffset, units);
    SpawnUnitsInFormation(archerData, counts.archersLeft, centre + LeftArcherOffset, units);
    SpawnUnitsInFormation(archerData, counts.archersRight, centre + RightArcherOffset, units);
    SpawnUnitsInFormation(catapultData, counts.catapults, centre + CatapultOffset, units);
}

Engine::Vector3 BossLevelCreatorSystem::CalculateBossSpawnPosition() { return BossSpawnPosition; }

void BossLevelCreatorSystem::SpawnUnitsInFormation(const UnitData& unitData, int count, Engine::Vector3 centre,
                                                   std::vector<Characters::Unit*>& units)
{
    // The layout comes first: an unknown formation throws even for a count of zero, and an empty
    // group returns before a missing template is logged. _offsets is scratch space, overwritten by
    // the next group.
    BossLevelTable::LayoutOffsets(unitData.formationType, count, _offsets);
    if (_offsets.empty()) {
        return;
    }
    if (!unitData.prefab) {
        Engine::Log::Error("No template for " + std::to_string(count) + " escort units; they are left out.");
        return;
    }
    for (const Engine::Vector2 offset : _offsets) {
        const Engine::Vector3 position{centre.x + offset.x, centre.y + offset.y, centre.z};
        if (Characters::Unit* unit = MapSpawner::SpawnUnit(*unitData.prefab, position)) {
            // Weight counts for units that really appeared: of three archers with weight 2, one
            // failed spawn leaves 4, not 6.
            PlayerCapacity += unitData.weight;
            units.push_back(unit);
        }
    }
}

void BossLevelCreatorSystem::ApplyDifficulty(Characters::Unit& unit, float multiplier) const
{
    // An enemy boss's own start step later gives it its base attack, health and cooldown again, so of
    // its scaling only the speed and the gold worth remain.
    unit.attack *= multiplier;
    unit.maxHealth *= multiplier;
    // The root lets speed grow more slowly than strength: a multiplier of 4 gives four times the
    // attack and health but twice the speed. The factors work on the current values, so a second
    // call on the same unit would scale it again; the gold worth is set afresh instead.
    unit.speed *= std::sqrt(multiplier);
    unit.unitGoldWorth =
        LevelCreatorSystem::CalculateEnemyGoldWorth(LevelCreatorSystem::GetBaseGoldWorth(unit.unitType), currentBossLevel);
}

void BossLevelCreatorSystem::ExitButtonOnClick()
{
    Managers::SoundManager::PlayButtonClick();
    UnsetupLevel();
    ChangeState(GameManager::GameState::BossMenu);
    if (GameManager* game = GameManager::Instance()) {
        game->SetMainMenuText();
    }
    if (Managers::BattleManager* battle = Managers::BattleManager::Instance()) {
        battle->ResetUnitSlider();
    }
}

void BossLevelCreatorSystem::ClearMainMapCanvas()
{
    Engine::Transform* map = MapSpawner::MapTransform();
    if (map == nullptr) {
        return;
    }
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    const Engine::GameObject* hero = objects != nullptr ? objects->hero.Get() : nullptr;
    // Counting upwards relies on Destroy taking effect at the end of the frame; removal at once
    // would shift the children and skip some.
    for (std::size_t i = 0; i < map->ChildCount(); ++i) {
        if (Engine::GameObject& child = map->GetChild(i).Object(); &child != hero) {
            Engine::Destroy(&child);
        }
    }
}

}
