/*
 * Prepares the ordinary levels: restores progress, reads the formations, fixes the enemies'
 * strength, spawns them and moves the counters on after the battle. Awake fills the prefab map and
 * the catalogue, and Start begins loading the counters. For each level SetupEnemyStats has to come
 * before SpawnEnemiesInFormation, because a spawned enemy takes its values from
 * _enemyStatsPerUnitType. UpdateGameState closes the cycle: a win drops the saved statistics and
 * the formation id, while a loss keeps both for the retry. It changes the counters in memory, and
 * SaveLevel writes them out.
 */
#include "game/systems/LevelCreatorSystem.h"

#include "engine/async/MainThread.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/core/NumericConstants.h"
#include "game/core/SaturatingCast.h"
#include "game/core/StringConstants.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/systems/FormationReader.h"
#include "game/systems/MapSpawner.h"
#include "game/tutorial/TutorialManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Systems {
namespace {

using Core::StringConstants;
using Managers::SaveManager;

const char* EnemyTypeName(LevelCreatorSystem::EnemyType type)
{
    switch (type) {
    case LevelCreatorSystem::EnemyType::Archer:
        return "Archer";
    case LevelCreatorSystem::EnemyType::Catapult:
        return "Catapult";
    default:
        return "Pawn";
    }
}

}

void LevelCreatorSystem::Awake()
{
    if (!_instance) {
        _instance = this;
    } else if (_instance.Get() != this) {
        Engine::Destroy(&Object());
    }
    InitializeEnemyPrefabs();
    LoadFormationsFromJson();
}

void LevelCreatorSystem::Start()
{
    if (const Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        if (Engine::Button* start = objects->startButton.Get()) {
            // The listener holds a handle, not a raw pointer, and tests it at each click, since
            // the button may outlive this object.
            Engine::Handle<LevelCreatorSystem> self(this);
            start->onClick.AddListener([self] {
                if (LevelCreatorSystem* levels = self.Get()) {
                    levels->PlayButtonOnClick();
                }
            });
        }
    }
    LoadLevel().Forget();
}

Engine::Task<void> LevelCreatorSystem::LoadLevel()
{
    // Until this wait completes the counters hold their member defaults, such as level 1 and
    // formation id -1.
    co_await Engine::SwitchToMainThread{};
    CurrentLevel = SaveManager::LoadCurrentLevel();
    CurrentFormationLevel = SaveManager::LoadCurrentFormationLevel();
    _currentFormationId = SaveManager::LoadFormationId();
    _consecutiveWins = SaveManager::LoadConsecutiveWins();
    _consecutiveDefeats = SaveManager::LoadConsecutiveDefeats();
}

void LevelCreatorSystem::SaveLevel() const
{
    SaveManager::SaveCurrentLevel(CurrentLevel);
    SaveManager::SaveCurrentFormationLevel(CurrentFormationLevel);
    SaveManager::SaveFormationId(_currentFormationId);
    SaveManager::SaveConsecutiveWins(_consecutiveWins);
    SaveManager::SaveConsecutiveDefeats(_consecutiveDefeats);
}

void LevelCreatorSystem::LoadFormationsFromJson()
{
    // Emptied first, so that a return through the missing-file branch cannot leave the formations
    // of an earlier read in place.
    _catalogue.Load({});
    if (!formationJsonFile) {
        _formationError = "Formation JSON file is not assigned!";
        Engine::Log::Error(_formationError);
        return;
    }
    FormationReader::Result read = FormationReader::Read(*formationJsonFile);
    for (const std::string& skipped : read.Skipped) {
        Engine::Log::Warning(skipped);
    }
    // Assigned even when empty, so a good read wipes an older message. The text is kept because
    // SpawnEnemiesInFormation and SetupLevel quote it when there is nothing to play.
    _formationError = std::move(read.Error);
    if (!_formationError.empty()) {
        Engine::Log::Error(_formationError);
    }
    _catalogue.Load(std::move(read.Formations));
}

const Formation* LevelCreatorSystem::SelectFormation(int targetWeight)
{
    return _catalogue.SelectFormation(targetWeight, CurrentFormationLevel, [] { return Engine::Random::Value(); });
}

const Formation* LevelCreatorSystem::ChooseLevelFormation()
{
    // An id of -1 means that no formation is chosen yet. UpdateGameState sets it after a win,
    // which makes the next level choose afresh; after a loss the id stays and the lookup finds the
    // same formation.
    if (_currentFormationId != -1) {
        if (const Formation* saved = _catalogue.FindById(_currentFormationId)) {
            return saved;
        }
        Engine::Log::Warning("Saved formation id " + std::to_string(_currentFormationId) +
                             " is not in the formation file. Choosing a new formation.");
    }
    const Formation* chosen = SelectFormation(FormationCatalogue::TargetWeight(CurrentFormationLevel));
    // If nothing could be chosen the id returns to -1, so a stale id is not kept and the next call
    // tries a new choice.
    _currentFormationId = chosen != nullptr ? chosen->id : -1;
    return chosen;
}

void LevelCreatorSystem::InitializeEnemyPrefabs()
{
    _enemyPrefabs.clear();
    if (const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance()) {
        _enemyPrefabs[EnemyType::Pawn] = prefabs->enemyPawnPrefab;
        _enemyPrefabs[EnemyType::Archer] = prefabs->enemyArcherPrefab;
        _enemyPrefabs[EnemyType::Catapult] = prefabs->enemyCatapultPrefab;
    }
}

void LevelCreatorSystem::SpawnEnemiesInFormation()
{
    const Formation* formation = ChooseLevelFormation();
    if (formation == nullptr) {
        Engine::Log::Error("No formation to spawn: " + _formationError);
        return;
    }
    SpawnUnitsFromMatrix(formation->Matrix);
}

// Divides the spawn area evenly by the row count and the length of the first row, and puts each
// enemy at the centre of its cell. Row 0 is the top edge, hence the subtraction from
// spawnAreaMax.y. With the default area and a 4 by 4 matrix the cells are 1 by 1, so row 0, column
// 0 lands at (-1.5, 3.5). An empty matrix spawns nothing but still sets the slider.
void LevelCreatorSystem::SpawnUnitsFromMatrix(const std::vector<std::vector<int>>& matrix)
{
    PlayerCapacity = 0;
    if (!matrix.empty() && !matrix.front().empty()) {
        const auto rows = static_cast<float>(matrix.size());
        const auto columns = static_cast<float>(matrix.front().size());
        const float cellWidth = (spawnAreaMax.x - spawnAreaMin.x) / columns;
        const float cellHeight = (spawnAreaMax.y - spawnAreaMin.y) / rows;
        const FormationRules rules = FormationRules::Game();
        for (std::size_t i = 0; i < matrix.size(); ++i) {
            for (std::size_t j = 0; j < matrix[i].size(); ++j) {
                const int value = matrix[i][j];
                // Only enemy cells spawn; the file's checks keep anything else out.
                if (value < 1 || value > 3) {
                    continue;
                }
                const auto type = static_cast<EnemyType>(value - 1);
                // The weights of the enemy cells add up to the capacity the player gets for
                // placing units. The weight counts before the prefab lookup, so it does not depend
                // on whether a template is found.
                PlayerCapacity += rules.CellWeights[static_cast<std::size_t>(value)];
                const Engine::Vector3 position{spawnAreaMin.x + cellWidth * (static_cast<float>(j) + 0.5f),
                                               spawnAreaMax.y - cellHeight * (static_cast<float>(i) + 0.5f), 0.0f};
                if (const auto prefab = GetEnemyPrefab(type)) {
                    SpawnUnit(*prefab, position, false, type);
                }
            }
        }
    }
    const Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
    if (tutorial != nullptr && tutorial->tutorialActive) {
        // The tutorial's fixed capacity replaces the sum, so this has to come after the loop and
        // before the slider is set.
        PlayerCapacity = Core::NumericConstants::TutorialUnitCapacity;
    }
    if (Managers::BattleManager* battle = Managers::BattleManager::Instance()) {
        battle->InitializeUnitCapacitySlider(PlayerCapacity);
    }
    // The member serves as a running total here and goes back to zero once the slider has the
    // result.
    PlayerCapacity = 0;
}

std::shared_ptr<const Engine::Prefab> LevelCreatorSystem::GetEnemyPrefab(EnemyType enemyType) const
{
    const auto found = _enemyPrefabs.find(enemyType);
    // InitializeEnemyPrefabs enters all three types whether or not their templates are set, so a
    // key that is found may still hold a null pointer.
    if (found != _enemyPrefabs.end() && found->second) {
        return found->second;
    }
    Engine::Log::Warning(std::string("Prefab for enemy type ") + EnemyTypeName(enemyType) +
                         " not found. Using default enemy pawn.");
    const auto pawn = _enemyPrefabs.find(EnemyType::Pawn);
    return pawn != _enemyPrefabs.end() ? pawn->second : nullptr;
}

Characters::Unit* LevelCreatorSystem::SpawnUnit(const Engine::Prefab& prefab, Engine::Vector3 position, bool isPlayerUnit,
                                                EnemyType enemyType)
{
    Characters::Unit* unit = MapSpawner::SpawnUnit(prefab, position);
    if (unit == nullptr) {
        return nullptr;
    }
    // The side is set here for both kinds of unit, but only enemies get level statistics; a player
    // unit leaves with the values it was spawned with.
    unit->isPlayerUnit = isPlayerUnit;
    if (!isPlayerUnit) {
        ApplySavedStatsToEnemy(*unit, enemyType);
    }
    return unit;
}

void LevelCreatorSystem::ApplySavedStatsToEnemy(Characters::Unit& unitComponent, EnemyType enemyType)
{
    // Only a losing streak scales the enemies a second time, as they spawn.
    const float f = _consecutiveDefeats >= 2 ? GetStatMultiplierForConsecutiveWinOrLoss() : 1.0f;
    const UnitType type = ConvertEnemyTypeToUnitType(enemyType);
    const auto found = _enemyStatsPerUnitType.find(type);
    if (found == _enemyStatsPerUnitType.end()) {
        // The unit is already on the field at this point and keeps the values it was spawned with.
        Engine::Log::Error("Enemy stats for unit type " + std::string(Characters::Unit::ToString(type)) + " not available!");
        return;
    }
    // Read only: the streak factor goes into the unit and not back into the map. Since
    // UpdateGameState saves the map after a loss, writing the factor back would compound it with
    // every retry.
    const EnemyUnitStats& stats = found->second;
    const float r = Engine::Random::Range(0.95f, 1.05f);
    // One random factor is shared by all three values, so a unit is stronger or weaker as a whole.
    // Cooldown is divided where the others are multiplied, because a shorter cooldown means a
    // stronger unit. With f at 0.75 and r at 1, health 100 becomes 75 and a cooldown of 3 becomes
    // 4.
    unitComponent.maxHealth = r * (f * stats.MaxHealth);
    unitComponent.attack = r * (f * stats.Attack);
    unitComponent.attackCooldown = stats.AttackCooldown / f / r;
    // The random factor is left out, so enemies of one type are worth the same. Dividing by f
    // makes eased enemies pay more: at 0.75 a worth of 30 becomes 40.
    unitComponent.unitGoldWorth = Core::SaturatingCast<std::int64_t>(static_cast<float>(stats.UnitGoldWorth) / f);
}

void LevelCreatorSystem::SetupEnemyStats()
{
    const int level = CurrentLevel;
    // The percentage is stored at the first set-up of a level and reused until the level is won,
    // so a changed difficulty setting does not affect a level already begun.
    if (SaveManager::HasEnemyStatIncreaseForLevel(level)) {
        _enemyStatPercentageIncrease = SaveManager::LoadEnemyStatIncreaseForLevel(level);
    } else {
        _enemyStatPercentageIncrease = GetPercentageIncreaseForLevel(level);
        SaveManager::SaveEnemyStatIncreaseForLevel(level, _enemyStatPercentageIncrease);
    }
    // Has to precede the calculation below, which builds the enemies from these values and the
    // percentage above.
    _playerUpgradedStats = GetPlayerUpgradedStatsPerUnitType();
    // Saved statistics exist after a loss. Using them means that upgrades bought between two tries
    // help the player without raising the enemies.
    if (SaveManager::HasEnemyStatsForLevel(level)) {
        _enemyStatsPerUnitType = SaveManager::LoadEnemyStatsForLevel(level);
    } else {
        CalculateEnemyStatsPerUnitType();
    }
}

// Both ends of a range are inclusive, and the first matching entry wins where ranges overlap. The
// result is a fraction: 0.25 makes the enemies a quarter stronger.
float LevelCreatorSystem::GetPercentageIncreaseForLevel(int level) const
{
    const auto setting = std::find_if(levelDifficultySettings.begin(), levelDifficultySettings.end(),
                                      [level](const LevelRangeDifficultySetting& s) {
                                          return s.minLevel <= level && level <= s.maxLevel;
                                      });
    return setting != levelDifficultySettings.end() ? setting->statIncreasePercentage : defaultStatIncreasePercentage;
}

// Works from the settings alone, neither reading nor writing the percentage saved for the level.
void LevelCreatorSystem::DetermineEnemyStatPercentageIncrease()
{
    _enemyStatPercentageIncrease = GetPercentageIncreaseForLevel(CurrentLevel);
}

std::map<LevelCreatorSystem::UnitType, UnitStats> LevelCreatorSystem::GetPlayerUpgradedStatsPerUnitType() const
{
    // The hero is in the list too, so the calculated enemy map also gains a hero entry, although
    // no enemy type converts to it.
    const std::array<std::pair<const char*, UnitType>, 4> groups{{
        {StringConstants::Hero, UnitType::Hero},
        {StringConstants::Pawn, UnitType::Pawn},
        {StringConstants::Archer, UnitType::Archer},
        {StringConstants::Catapult, UnitType::Catapult},
    }};
    auto& upgrades = *Managers::UpgradeManager::Instance();
    std::map<UnitType, UnitStats> stats;
    for (const auto& [group, type] : groups) {
        stats[type] = UnitStats{upgrades.GetUpgrades(group, StringConstants::Hp),
                                upgrades.GetUpgrades(group, StringConstants::Damage),
                                upgrades.GetUpgrades(group, StringConstants::AttackRate)};
    }
    return stats;
}

float LevelCreatorSystem::GetStatMultiplierForConsecutiveWinOrLoss() const
{
    if (_consecutiveWins > 1) {
        return 1.0f + 0.1f * static_cast<float>(_consecutiveWins);
    }
    if (_consecutiveDefeats >= 3) {
        return std::max(1.0f - 0.1f * (static_cast<float>(_consecutiveDefeats) - 1.0f), 0.75f);
    }
    return 1.0f;
}

void LevelCreatorSystem::CalculateEnemyStatsPerUnitType()
{
    const float m = GetStatMultiplierForConsecutiveWinOrLoss();
    const float increase = 1.0f + _enemyStatPercentageIncrease;
    EnemyStatsMap enemyStats;
    for (const auto& [type, player] : _playerUpgradedStats) {
        const int goldWorth = CalculateEnemyGoldWorth(GetBaseGoldWorth(type), CurrentLevel);
        // After five wins m is 1.5. With an increase of 0.25, health 80 becomes 150, a cooldown of
        // 3.75 becomes 2, and a gold worth of 60 becomes 40, as gold is divided by the streak
        // factor and ignores the percentage.
        enemyStats[type] = EnemyUnitStats{
            m * (player.MaxHealth * increase),
            m * (player.Attack * increase),
            player.AttackCooldown / increase / m,
            Core::SaturatingCast<std::int64_t>(static_cast<float>(goldWorth) / m),
        };
    }
    _enemyStatsPerUnitType = std::move(enemyStats);
}

int LevelCreatorSystem::GetBaseGoldWorth(UnitType type)
{
    switch (type) {
    case UnitType::Catapult:
        return Core::NumericConstants::CatapultGoldWorth;
    case UnitType::Archer:
        return Core::NumericConstants::ArcherGoldWorth;
    default:
        return Core::NumericConstants::PawnGoldWorth;
    }
}

// Levels 1 and 2 pay the base worth. From level 3 the worth grows by 1.1 times the base per level:
// a base of 10 pays 22 at level 3 and 44 at level 5. The fraction is dropped, and the saturating
// cast bounds the result at very high levels.
int LevelCreatorSystem::CalculateEnemyGoldWorth(int baseGoldWorth, int level)
{
    if (level < 3) {
        return baseGoldWorth;
    }
    const float factor = static_cast<float>(level - 1) * 1.1f;
    return Core::SaturatingCast<int>(std::floor(factor * static_cast<float>(baseGoldWorth)));
}

LevelCreatorSystem::UnitType LevelCreatorSystem::ConvertEnemyTypeToUnitType(EnemyType enemyType)
{
    switch (enemyType) {
    case EnemyType::Catapult:
        return UnitType::Catapult;
    case EnemyType::Archer:
        return UnitType::Archer;
    default:
        return UnitType::Pawn;
    }
}

void LevelCreatorSystem::UpdateGameState(bool playerWon)
{
    // Kept before the counters move, because the saved entries belong to the level just played and
    // a win raises CurrentLevel.
    const int level = CurrentLevel;
    if (playerWon) {
        ++CurrentLevel;
        ++CurrentFormationLevel;
        ++_consecutiveWins;
        _currentFormationId = -1;
        _consecutiveDefeats = 0;
        SaveManager::ClearEnemyStatsForLevel(level);
        SaveManager::ClearEnemyStatIncreaseForLevel(level);
    } else {
        // The percentage saved by SetupEnemyStats stays as well, and the level and formation
        // counters do not move, so the retry starts from the same values.
        SaveManager::SaveEnemyStatsForLevel(level, _enemyStatsPerUnitType);
        ++_consecutiveDefeats;
        _consecutiveWins = 0;
    }
}

}
