/*
 * Turns the player's progress into entries of the preferences store and back. Plain numbers go
 * straight through StoredEntries, enemy statistics and upgrades use keys assembled from a level,
 * type or id, and the wallet and gold worth travel as text that the local parsers accept only in
 * full. LoadGame runs the start-up sequence: it hands the wallet to GameManager, then lets the
 * other managers load their own parts one after another. _storedWallet ties LoadCurrency to
 * SaveCurrency by remembering which wallet the stored entry stands for, so loading has to come
 * before saving.
 */
#include "game/managers/SaveManager.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/NumericConstants.h"
#include "game/core/Utils.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/GameManager.h"
#include "game/managers/MapManager.h"
#include "game/managers/StoredEntries.h"
#include "game/managers/UpgradeGroup.h"
#include "game/managers/UpgradeManager.h"
#include "game/systems/BossLevelCreatorSystem.h"
#include "game/systems/LevelCreatorSystem.h"
#include "game/tutorial/TutorialState.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>

namespace Managers {
namespace {

using Engine::Preferences;

// Reading requires each of these names and clearing deletes each, so a name added here must also
// be written by SaveEnemyStatsForLevel, or every entry counts as partial. The first three match
// the order of the float pointers in ReadEnemyStats; UnitGoldWorth stays last because it is stored
// as text.
constexpr const char* StatisticNames[] = {"MaxHealth", "Attack", "AttackCooldown", "UnitGoldWorth"};

// Level 3 and "Attack" give "EnemyStats_Level_3_UnitType_", the type's name, then "_Attack". The
// type is stored by name, so renaming it in ToString orphans its saved entries.
std::string EnemyStatsKey(int level, Characters::Unit::UnitType type, const char* statistic)
{
    return std::string(SaveManager::EnemyStatsKeyPrefix) + std::to_string(level) + "_UnitType_" +
           std::string(Characters::Unit::ToString(type)) + "_" + statistic;
}

std::string EnemyStatIncreaseKey(int level) { return SaveManager::EnemyStatIncreaseKeyPrefix + std::to_string(level); }

// Group "A" and upgrade "B" give "UpgradeGroup_A_B_Level". Ids must stay distinct once joined by
// underscores.
std::string UpgradeKey(const std::string& groupId, const std::string& upgradeId)
{
    return "UpgradeGroup_" + groupId + "_" + upgradeId + "_Level";
}

// The end pointer must reach the end of the text, so "12" parses while "12x", "12.5", an empty
// text and a number beyond 64 bits all give nothing.
std::optional<std::int64_t> ParseInt64(const std::string& text)
{
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDouble(const std::string& text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Without a precision, to_chars writes the shortest text that parses back to exactly the same
// double. That takes far fewer than 64 characters, so the error code needs no check.
std::string FormatDouble(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A complete, readable entry of a level and type, or nothing (with a warning when it is partial).
std::optional<Systems::EnemyUnitStats> ReadEnemyStats(int level, Characters::Unit::UnitType type)
{
    // MaxHealth serves as the probe: without it the type counts as simply not stored, and no
    // warning is logged. Once it exists, any other missing statistic means a partial entry.
    if (!Preferences::HasKey(EnemyStatsKey(level, type, "MaxHealth"))) {
        return std::nullopt;
    }
    for (const char* statistic : StatisticNames) {
        if (!Preferences::HasKey(EnemyStatsKey(level, type, statistic))) {
            Engine::Log::Warning("Stored enemy statistics of level " + std::to_string(level) + " for " +
                                 std::string(Characters::Unit::ToString(type)) + " lack " + statistic + "; ignored.");
            return std::nullopt;
        }
    }
    // Gold worth is kept as text because a float cannot hold every whole number above 16777216.
    const auto goldWorthText = StoredEntries::FindText(EnemyStatsKey(level, type, "UnitGoldWorth"));
    const auto goldWorth = goldWorthText ? ParseInt64(*goldWorthText) : std::nullopt;
    if (!goldWorth) {
        Engine::Log::Warning("Stored enemy gold worth of level " + std::to_string(level) + " for " +
                             std::string(Characters::Unit::ToString(type)) + " is not a whole number; ignored.");
        return std::nullopt;
    }
    Systems::EnemyUnitStats stats;
    // Position matters here: index 0 to 2 picks both the key from StatisticNames and the member
    // that receives the value.
    float* const floats[] = {&stats.MaxHealth, &stats.Attack, &stats.AttackCooldown};
    for (std::size_t index = 0; index < std::size(floats); ++index) {
        const std::string key = EnemyStatsKey(level, type, StatisticNames[index]);
        const auto value = StoredEntries::FindFloat(key);
        if (!value) {
            Engine::Log::Warning("Stored enemy statistics of level " + std::to_string(level) + " for " +
                                 std::string(Characters::Unit::ToString(type)) + " are unreadable; ignored.");
            return std::nullopt;
        }
        *floats[index] = *value;
    }
    stats.UnitGoldWorth = *goldWorth;
    return stats;
}

// Keeps one failing step from stopping the ones after it. It suits synchronous steps only: a
// coroutine passed here would be started without being awaited.
template <class Step>
void RunLoadStep(const char* name, Step&& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Loading the saved ") + name + " failed: " + error.what());
    }
}

}

// The level, formation level and win and defeat counters are set without a Preferences::Save call
// here, unlike the savers below that make one themselves.
void SaveManager::SaveCurrentLevel(int level) { StoredEntries::SetInt(CurrentLevelKey, level); }
void SaveManager::SaveCurrentFormationLevel(int level) { StoredEntries::SetInt(CurrentFormationLevelKey, level); }
void SaveManager::SaveFormationId(int formationId)
{
    StoredEntries::SetInt(CurrentFormationIdKey, formationId);
    Preferences::Save();
}
void SaveManager::SaveConsecutiveWins(int wins) { StoredEntries::SetInt(ConsecutiveWinsKey, wins); }
void SaveManager::SaveConsecutiveDefeats(int defeats) { StoredEntries::SetInt(ConsecutiveDefeatsKey, defeats); }
void SaveManager::SaveBossProgress(int currentLevel)
{
    StoredEntries::SetInt(CurrentBossLevelKey, currentLevel);
    Preferences::Save();
}
void SaveManager::SaveMapIndex(int index)
{
    StoredEntries::SetInt(MapIndexKey, index);
    Preferences::Save();
}
void SaveManager::SaveAdSkipCount(int count)
{
    StoredEntries::SetInt(AdSkipCountKey, count);
    Preferences::Save();
}

int SaveManager::LoadCurrentLevel() { return StoredEntries::GetInt(CurrentLevelKey, 1, 1); }
int SaveManager::LoadCurrentFormationLevel() { return StoredEntries::GetInt(CurrentFormationLevelKey, 1, 1); }
int SaveManager::LoadFormationId() { return StoredEntries::GetInt(CurrentFormationIdKey, -1); }
int SaveManager::LoadConsecutiveWins() { return StoredEntries::GetInt(ConsecutiveWinsKey, 0, 0); }
int SaveManager::LoadConsecutiveDefeats() { return StoredEntries::GetInt(ConsecutiveDefeatsKey, 0, 0); }
int SaveManager::LoadBossProgress()
{
    return StoredEntries::GetInt(CurrentBossLevelKey, 1, 1, Systems::BossLevelCreatorSystem::BossLevelCount);
}
int SaveManager::LoadMapIndex()
{
    const MapManager* maps = MapManager::Instance();
    // With 5 maps the last valid index is 4. The empty check keeps the bound from becoming -1;
    // while the list is empty or there is no MapManager, the index has no real upper limit.
    const int last = maps != nullptr && !maps->mapObstaclesList.empty()
                         ? static_cast<int>(maps->mapObstaclesList.size()) - 1
                         : std::numeric_limits<int>::max();
    return StoredEntries::GetInt(MapIndexKey, 0, 0, last);
}
int SaveManager::LoadAdSkipCount() { return StoredEntries::GetInt(AdSkipCountKey, 0, 0, 2); }

// Writes one entry per upgrade and makes no Preferences::Save call, so a caller that needs the
// levels flushed has to see to it.
void SaveManager::SaveUpgradeGroup(const UpgradeGroup& group)
{
    for (const auto& [upgradeId, info] : group.Upgrades) {
        StoredEntries::SetInt(UpgradeKey(group.ID, upgradeId), info.CurrentLevel);
    }
}

int SaveManager::LoadUpgradeLevel(const std::string& groupId, const std::string& upgradeId, int highestLevel)
{
    return StoredEntries::GetInt(UpgradeKey(groupId, upgradeId), 1, 1, highestLevel);
}

void SaveManager::SaveEnemyStatIncreaseForLevel(int level, float percentageIncrease)
{
    StoredEntries::SetFloat(EnemyStatIncreaseKey(level), percentageIncrease);
    Preferences::Save();
}

// An absent or unreadable entry reads as 0, the same as a stored 0; HasEnemyStatIncreaseForLevel
// tells the two apart.
float SaveManager::LoadEnemyStatIncreaseForLevel(int level)
{
    return StoredEntries::FindFloat(EnemyStatIncreaseKey(level)).value_or(0.0f);
}

bool SaveManager::HasEnemyStatIncreaseForLevel(int level) { return StoredEntries::FindFloat(EnemyStatIncreaseKey(level)).has_value(); }

void SaveManager::ClearEnemyStatIncreaseForLevel(int level) { Preferences::DeleteKey(EnemyStatIncreaseKey(level)); }

// Only the types in the map are written. A type left out keeps whatever was stored for this level
// before, unless ClearEnemyStatsForLevel ran first.
void SaveManager::SaveEnemyStatsForLevel(int level, const EnemyStatsMap& enemyStats)
{
    for (const auto& [type, stats] : enemyStats) {
        StoredEntries::SetFloat(EnemyStatsKey(level, type, "MaxHealth"), stats.MaxHealth);
        StoredEntries::SetFloat(EnemyStatsKey(level, type, "Attack"), stats.Attack);
        StoredEntries::SetFloat(EnemyStatsKey(level, type, "AttackCooldown"), stats.AttackCooldown);
        StoredEntries::SetText(EnemyStatsKey(level, type, "UnitGoldWorth"), std::to_string(stats.UnitGoldWorth));
    }
    Preferences::Save();
}

// Types with a missing, partial or unreadable entry are left out, so the map may cover some types
// only or be empty.
SaveManager::EnemyStatsMap SaveManager::LoadEnemyStatsForLevel(int level)
{
    EnemyStatsMap result;
    for (const auto type : Characters::Unit::AllUnitTypes) {
        if (auto stats = ReadEnemyStats(level, type)) {
            result.emplace(type, *stats);
        }
    }
    return result;
}

// Uses the same full read as LoadEnemyStatsForLevel, so true means that loading yields at least
// one type. The check can therefore log warnings about damaged entries too.
bool SaveManager::HasEnemyStatsForLevel(int level)
{
    for (const auto type : Characters::Unit::AllUnitTypes) {
        if (ReadEnemyStats(level, type)) {
            return true;
        }
    }
    return false;
}

// Deletes by name without reading first, so partial and unreadable entries go as well.
void SaveManager::ClearEnemyStatsForLevel(int level)
{
    for (const auto type : Characters::Unit::AllUnitTypes) {
        for (const char* statistic : StatisticNames) {
            Preferences::DeleteKey(EnemyStatsKey(level, type, statistic));
        }
    }
}

// Steps run strictly in sequence, each awaited before the next begins, and a missing manager just
// skips its step. The coroutine writes a member after its awaits, so this object must outlive the
// task.
Engine::Task<void> SaveManager::LoadGame()
{
    RunLoadStep("wallet", [this] { LoadCurrency(); });
    RunLoadStep("battlefield", [] {
        if (MapManager* maps = MapManager::Instance()) {
            maps->LoadMapIndex();
        }
    });
    // The awaited steps carry their own try blocks because co_await has to stand in this
    // coroutine's body, not in a plain lambda given to RunLoadStep.
    if (UpgradeManager* upgrades = UpgradeManager::Instance()) {
        try {
            co_await upgrades->LoadUpgrades();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("Loading the saved upgrades failed: ") + error.what());
        }
    }
    if (Systems::LevelCreatorSystem* levels = Systems::LevelCreatorSystem::Instance()) {
        try {
            co_await levels->LoadLevel();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("Loading the saved level failed: ") + error.what());
        }
    }
    if (Systems::BossLevelCreatorSystem* bosses = Systems::BossLevelCreatorSystem::Instance()) {
        try {
            co_await bosses->LoadBossLevel();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("Loading the saved boss level failed: ") + error.what());
        }
    }
    // Set even when steps failed or were skipped: it says that loading has finished, not that
    // everything was restored.
    isGameLoaded = true;
}

void SaveManager::LoadCurrency()
{
    GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    // An absent entry takes the default through the same text path, and the round trip of
    // FormatDouble and ParseDouble leaves its value unchanged.
    const std::string text =
        StoredEntries::FindText(PlayerCurrencyKey).value_or(FormatDouble(Core::NumericConstants::InitialPlayerCurrency));
    const auto wallet = ParseDouble(text);
    if (!wallet) {
        Engine::Log::Warning("Stored wallet '" + text + "' is not readable; starting from " +
                             FormatDouble(Core::NumericConstants::InitialPlayerCurrency) + " and keeping it stored.");
    }
    // For an unreadable entry this records the default wallet, so SaveCurrency leaves the old text
    // in place while the wallet still equals that default.
    _storedWallet = wallet.value_or(Core::NumericConstants::InitialPlayerCurrency);
    game->SetTotalCurrency(*_storedWallet);
    game->SetMainMenuText();
}

// An empty _storedWallet equals no number, so before any load, or after a reset, the first call
// writes the entry whatever the wallet holds.
void SaveManager::SaveCurrency()
{
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    const double wallet = game->TotalPlayerCurrency();
    // The entry already stands for this wallet; an unreadable one is kept until the wallet really changes.
    if (_storedWallet == wallet) {
        return;
    }
    _storedWallet = wallet;
    StoredEntries::SetText(PlayerCurrencyKey, FormatDouble(wallet));
}

// Marks the first time as over: 0 is stored, and LoadFirstTime then returns false.
void SaveManager::SetFirstTime()
{
    StoredEntries::SetInt(FirstTimeKey, 0);
    Preferences::Save();
}

// An absent entry defaults to 1 and reads as the first time.
bool SaveManager::LoadFirstTime() const { return StoredEntries::GetInt(FirstTimeKey, 1) == 1; }

void SaveManager::SaveTutorialState(const Tutorial::TutorialState& state)
{
    StoredEntries::SetText(TutorialStateKey, state.ToJson());
    Preferences::Save();
}

std::optional<Tutorial::TutorialState> SaveManager::LoadTutorialState() const
{
    const auto text = StoredEntries::FindText(TutorialStateKey);
    if (!text) {
        return std::nullopt;
    }
    auto state = Tutorial::TutorialState::FromJson(*text);
    if (!state) {
        Engine::Log::Warning(std::string("Stored value of '") + TutorialStateKey +
                             "' is not a readable tutorial record; the tutorial starts over.");
        return std::nullopt;
    }
    // Guards later use of the number as a GameState. A state numbered above Test would be refused
    // here until this bound is moved.
    if (state->lastGameState < 0 || state->lastGameState > static_cast<int>(GameManager::GameState::Test)) {
        Engine::Log::Warning(std::string("Stored value of '") + TutorialStateKey + "' names the game state " +
                             std::to_string(state->lastGameState) + ", which does not exist; the tutorial starts over.");
        return std::nullopt;
    }
    return state;
}

// Empties the whole preferences store, including keys that other code put there. Values already
// held in memory by the managers, and isGameLoaded, stay as they are.
void SaveManager::ResetSaveData()
{
    Preferences::DeleteAll();
    Preferences::Save();
    // Without this, a wallet equal to the previously stored one would be skipped by SaveCurrency,
    // and the emptied store would stay without an entry.
    _storedWallet.reset();
}

}
