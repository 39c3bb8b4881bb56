#pragma once

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector2.h"
#include "game/characters/Unit.h"
#include "game/systems/BaseLevelManager.h"
#include "game/systems/EnemyUnitStats.h"
#include "game/systems/FormationCatalogue.h"
#include "game/systems/LevelRangeDifficultySetting.h"
#include "game/systems/UnitStats.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Systems {

// Runs the ordinary levels: the player's level counters, the formation file and the choice of the
// level's formation, the enemies' statistics, the level's set-up from the play button, the end of a
// battle and the end panel's three ways back to the main menu.
class LevelCreatorSystem : public BaseLevelManager {
public:
    using UnitType = Characters::Unit::UnitType;
    using EnemyStatsMap = std::map<UnitType, EnemyUnitStats>;

    // A formation cell value v in 1 to 3 is enemy type v - 1.
    enum class EnemyType { Pawn = 0, Archer = 1, Catapult = 2 };

    [[nodiscard]] static LevelCreatorSystem* Instance() { return _instance.Get(); }

    int CurrentLevel = 1;
    int CurrentFormationLevel = 1;

    // The formation file's text; nothing until the scene assigns it.
    std::optional<std::string> formationJsonFile;
    Engine::Vector2 spawnAreaMin{-2.0f, 0.0f};
    Engine::Vector2 spawnAreaMax{2.0f, 4.0f};

    float defaultStatIncreasePercentage = 0.25f;
    std::vector<LevelRangeDifficultySetting> levelDifficultySettings;

    // Reads the five level counters from the saved progress.
    Engine::Task<void> LoadLevel();
    void SaveLevel() const;

    // Reads and checks the formation file into the catalogue; a file with no usable formation leaves
    // the catalogue empty and FormationError set.
    void LoadFormationsFromJson();
    [[nodiscard]] const std::string& FormationError() const { return _formationError; }
    [[nodiscard]] const FormationCatalogue& Formations() const { return _catalogue; }
    [[nodiscard]] const Formation* SelectFormation(int targetWeight);
    // The level's formation: the saved one when the file still holds it, else a new choice, which is
    // kept so that a lost level replays it. Nothing when the catalogue is empty.
    [[nodiscard]] const Formation* ChooseLevelFormation();
    [[nodiscard]] int CurrentFormationId() const { return _currentFormationId; }

    // Takes the enemy templates from the reference holder.
    void InitializeEnemyPrefabs();
    // Spawns the level's formation; call once the enemy statistics are fixed.
    void SpawnEnemiesInFormation();
    void SpawnUnitsFromMatrix(const std::vector<std::vector<int>>& matrix);
    // The type's template, else (with a warning) the enemy pawn's; nothing when neither is set.
    [[nodiscard]] std::shared_ptr<const Engine::Prefab> GetEnemyPrefab(EnemyType enemyType) const;
    Characters::Unit* SpawnUnit(const Engine::Prefab& prefab, Engine::Vector3 position, bool isPlayerUnit, EnemyType enemyType);
    // The level's statistics for the enemy's type, each spread by one random factor in [0.95, 1.05].
    void ApplySavedStatsToEnemy(Characters::Unit& unitComponent, EnemyType enemyType);

    // The enemy statistics of the level about to be played: the saved ones of a level lost before,
    // else calculated from the player's upgraded units.
    void SetupEnemyStats();
    [[nodiscard]] float GetPercentageIncreaseForLevel(int level) const;
    void DetermineEnemyStatPercentageIncrease();
    [[nodiscard]] std::map<UnitType, UnitStats> GetPlayerUpgradedStatsPerUnitType() const;
    [[nodiscard]] float GetStatMultiplierForConsecutiveWinOrLoss() const;
    void CalculateEnemyStatsPerUnitType();
    [[nodiscard]] float EnemyStatPercentageIncrease() const { return _enemyStatPercentageIncrease; }
    [[nodiscard]] const EnemyStatsMap& EnemyStatsPerUnitType() const { return _enemyStatsPerUnitType; }

    [[nodiscard]] static int GetBaseGoldWorth(UnitType type);
    [[nodiscard]] static int CalculateEnemyGoldWorth(int baseGoldWorth, int level);
    [[nodiscard]] static UnitType ConvertEnemyTypeToUnitType(EnemyType enemyType);

    // Moves the counters on after a level and keeps or drops the level's saved enemy statistics.
    void UpdateGameState(bool playerWon);
    // The end of an ordinary battle: the level counters move on and are saved, the end panel is filled,
    // energy is reset.
    void OnLevelComplete(bool playerWon);
    void SetEndGameUI(bool playerWon);

    // The main menu's play button: sets the level up and switches to set-up. A set-up that fails is
    // logged and brings the game back to the main menu.
    void PlayButtonOnClick();
    Engine::Task<void> SetupLevel();
    void SetupEventListeners();
    void SetDifficultyText(int level);
    // The set-up screen's back button: the placed units and the enemies go, the counters stay.
    void ExitButtonOnClick();

    void OnContinueClicked() override;
    void OnMultiplierClaimClicked() override;
    void OnSkipAdClicked() override;

protected:
    // What the spatial registry holds goes, the hero excepted.
    void ClearMainMapCanvas() override;
    void Awake() override;
    void Start() override;

private:
    void FinalizeLevel();
    Engine::Task<void> SetupLevelOrReturn();
    // The next battlefield after a won level; saved together with the level's gold.
    void AdvanceMapAfterWin() const;
    Engine::Task<void> ClaimAfterReward();
    Engine::Task<void> Skip();

    static inline Engine::Handle<LevelCreatorSystem> _instance;

    int _currentFormationId = -1;
    int _consecutiveWins = 0;
    int _consecutiveDefeats = 0;
    bool _setupFailed = false;

    std::map<EnemyType, std::shared_ptr<const Engine::Prefab>> _enemyPrefabs;
    FormationCatalogue _catalogue;
    std::string _formationError;

    float _enemyStatPercentageIncrease = 0.0f;
    std::map<UnitType, UnitStats> _playerUpgradedStats;
    EnemyStatsMap _enemyStatsPerUnitType;
};

}
