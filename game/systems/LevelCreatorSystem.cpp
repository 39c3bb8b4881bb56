#include "game/systems/LevelCreatorSystem.h"

#include "engine/async/MainThread.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/core/NumericConstants.h"
#include "game/core/SaturatingCast.h"
#include "game/core/StringConstants.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/systems/FormationReader.h"
#include "game/systems/HeroReset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Systems {
namespace {

using Core::StringConstants;
using Managers::SaveManager;

}

void LevelCreatorSystem::Awake()
{
    if (!_instance) {
        _instance = this;
    } else if (_instance.Get() != this) {
        Engine::Destroy(&Object());
    }
    LoadFormationsFromJson();
}

void LevelCreatorSystem::Start() { LoadLevel().Forget(); }

Engine::Task<void> LevelCreatorSystem::LoadLevel()
{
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
    if (_currentFormationId != -1) {
        if (const Formation* saved = _catalogue.FindById(_currentFormationId)) {
            return saved;
        }
        Engine::Log::Warning("Saved formation id " + std::to_string(_currentFormationId) +
                             " is not in the formation file. Choosing a new formation.");
    }
    const Formation* chosen = SelectFormation(FormationCatalogue::TargetWeight(CurrentFormationLevel));
    _currentFormationId = chosen != nullptr ? chosen->id : -1;
    return chosen;
}

void LevelCreatorSystem::SetupEnemyStats()
{
    const int level = CurrentLevel;
    if (SaveManager::HasEnemyStatIncreaseForLevel(level)) {
        _enemyStatPercentageIncrease = SaveManager::LoadEnemyStatIncreaseForLevel(level);
    } else {
        _enemyStatPercentageIncrease = GetPercentageIncreaseForLevel(level);
        SaveManager::SaveEnemyStatIncreaseForLevel(level, _enemyStatPercentageIncrease);
    }
    _playerUpgradedStats = GetPlayerUpgradedStatsPerUnitType();
    if (SaveManager::HasEnemyStatsForLevel(level)) {
        _enemyStatsPerUnitType = SaveManager::LoadEnemyStatsForLevel(level);
    } else {
        CalculateEnemyStatsPerUnitType();
    }
}

float LevelCreatorSystem::GetPercentageIncreaseForLevel(int level) const
{
    const auto setting = std::find_if(levelDifficultySettings.begin(), levelDifficultySettings.end(),
                                      [level](const LevelRangeDifficultySetting& s) {
                                          return s.minLevel <= level && level <= s.maxLevel;
                                      });
    return setting != levelDifficultySettings.end() ? setting->statIncreasePercentage : defaultStatIncreasePercentage;
}

void LevelCreatorSystem::DetermineEnemyStatPercentageIncrease()
{
    _enemyStatPercentageIncrease = GetPercentageIncreaseForLevel(CurrentLevel);
}

std::map<LevelCreatorSystem::UnitType, UnitStats> LevelCreatorSystem::GetPlayerUpgradedStatsPerUnitType() const
{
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
        SaveManager::SaveEnemyStatsForLevel(level, _enemyStatsPerUnitType);
        ++_consecutiveDefeats;
        _consecutiveWins = 0;
    }
}

void LevelCreatorSystem::OnLevelComplete(bool playerWon)
{
    DidPlayerWin = playerWon;
    UpdateGameState(playerWon);
    FinalizeLevel();
}

void LevelCreatorSystem::FinalizeLevel()
{
    HeroReset::AfterBattle();
    SaveLevel();
}

}
