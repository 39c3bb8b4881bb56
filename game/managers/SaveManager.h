/*
 * Declares the single access point for saved progress: static functions that work directly on the
 * store, and instance functions for start-up loading, the wallet, the first-time flag, the
 * tutorial and the reset. Start-up goes through LoadGame, which restores the wallet and has the
 * other managers load their parts, then raises isGameLoaded. The instance remembers the stored
 * wallet between loading and saving, which is why the currency functions cannot be static.
 */
#pragma once

#include "engine/async/Task.h"
#include "game/characters/Unit.h"
#include "game/core/Singleton.h"
#include "game/systems/EnemyUnitStats.h"

#include <limits>
#include <map>
#include <optional>
#include <string>

namespace Tutorial {
// A declaration is enough for the signatures below; code that calls LoadTutorialState needs the
// full type.
struct TutorialState;
}

namespace Managers {

class UpgradeGroup;

// The one owner of the player's saved progress in the preferences store.
class SaveManager : public Core::Singleton<SaveManager> {
public:
    using EnemyStatsMap = std::map<Characters::Unit::UnitType, Systems::EnemyUnitStats>;

    // These strings are the storage format. Changing one makes existing saves under the old key
    // read as absent.
    static constexpr const char* PlayerCurrencyKey = "PlayerCurrency";
    static constexpr const char* CurrentLevelKey = "CurrentLevel";
    static constexpr const char* CurrentFormationLevelKey = "CurrentFormationLevel";
    static constexpr const char* CurrentFormationIdKey = "CurrentFormationId";
    static constexpr const char* ConsecutiveWinsKey = "ConsecutiveWins";
    static constexpr const char* ConsecutiveDefeatsKey = "ConsecutiveDefeats";
    static constexpr const char* CurrentBossLevelKey = "CurrentBossLevel";
    static constexpr const char* MapIndexKey = "MapIndex";
    static constexpr const char* AdSkipCountKey = "AdSkipCount";
    // Holds 0 once the first time is over; 1 or no entry means it is still the first time.
    static constexpr const char* FirstTimeKey = "FirstTime";
    static constexpr const char* TutorialStateKey = "TutorialState";
    // The level number is appended directly, so level 7 gives "EnemyStatIncrease_Level_7".
    static constexpr const char* EnemyStatIncreaseKeyPrefix = "EnemyStatIncrease_Level_";
    static constexpr const char* EnemyStatsKeyPrefix = "EnemyStats_Level_";

    // Turns true at the end of LoadGame and is not lowered again by ResetSaveData.
    bool isGameLoaded = false;

    static void SaveCurrentLevel(int level);
    static void SaveCurrentFormationLevel(int level);
    static void SaveFormationId(int formationId);
    static void SaveConsecutiveWins(int wins);
    static void SaveConsecutiveDefeats(int defeats);
    static void SaveBossProgress(int currentLevel);
    static void SaveMapIndex(int index);
    static void SaveAdSkipCount(int count);

    [[nodiscard]] static int LoadCurrentLevel();
    [[nodiscard]] static int LoadCurrentFormationLevel();
    // Gives -1 when no formation has been stored.
    [[nodiscard]] static int LoadFormationId();
    [[nodiscard]] static int LoadConsecutiveWins();
    [[nodiscard]] static int LoadConsecutiveDefeats();
    [[nodiscard]] static int LoadBossProgress();
    [[nodiscard]] static int LoadMapIndex();
    // Accepts 0 to 2, with 0 as the default.
    [[nodiscard]] static int LoadAdSkipCount();

    static void SaveUpgradeGroup(const UpgradeGroup& group);
    // A stored level above the highest one the item can reach counts as absent.
    [[nodiscard]] static int LoadUpgradeLevel(const std::string& groupId, const std::string& upgradeId,
                                              int highestLevel = std::numeric_limits<int>::max());

    static void SaveEnemyStatIncreaseForLevel(int level, float percentageIncrease);
    [[nodiscard]] static float LoadEnemyStatIncreaseForLevel(int level);
    [[nodiscard]] static bool HasEnemyStatIncreaseForLevel(int level);
    static void ClearEnemyStatIncreaseForLevel(int level);

    static void SaveEnemyStatsForLevel(int level, const EnemyStatsMap& enemyStats);
    [[nodiscard]] static EnemyStatsMap LoadEnemyStatsForLevel(int level);
    // True as soon as one unit type has a complete entry, not only when all of them do.
    [[nodiscard]] static bool HasEnemyStatsForLevel(int level);
    static void ClearEnemyStatsForLevel(int level);

    Engine::Task<void> LoadGame();
    // Does nothing while there is no GameManager or the wallet is unchanged, and makes no
    // Preferences::Save call itself.
    void SaveCurrency();
    void SetFirstTime();
    [[nodiscard]] bool LoadFirstTime() const;
    void SaveTutorialState(const Tutorial::TutorialState& state);
    // Empty when nothing is stored, and also when the record is unreadable or names an unknown
    // game state; those two cases log a warning.
    [[nodiscard]] std::optional<Tutorial::TutorialState> LoadTutorialState() const;
    void ResetSaveData();

private:
    void LoadCurrency();

    // The wallet the stored entry stands for: the one last loaded or saved, also when the entry is
    // absent or unreadable and the wallet started from its default.
    std::optional<double> _storedWallet;
};

}
