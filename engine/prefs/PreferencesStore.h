#pragma once

#include "engine/prefs/PreferencesFile.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The player's key-value store: typed 32-bit integers, 32-bit floats and UTF-8 texts kept in one
// file of a folder, with the previous good file kept as a backup. It loads when constructed; changes
// stay in memory until Save, which the installed store also runs at the end of every frame.
// Safe to use from several threads.
class PreferencesStore {
public:
    static constexpr std::string_view FileName = "preferences.json";
    static constexpr std::string_view BackupSuffix = ".bak";
    // A larger file is not one the game wrote; it is treated as damaged.
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    explicit PreferencesStore(std::filesystem::path folder);
    // Writes pending changes, so that closing the store never drops them.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // A key or text that is not valid UTF-8 is refused with a logged error.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetValue(std::string_view key, PreferenceValue value);

    // The stored value, or the default when the key is absent or holds another type.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // The stored value whatever its type; nothing when the key is absent.
    [[nodiscard]] std::optional<PreferenceValue> GetValue(std::string_view key) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes durably; true when the disk holds the store's contents. A failure is
    // logged and the changes stay pending for the next attempt.
    bool Save();
    [[nodiscard]] bool HasPendingChanges() const;

    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }
    [[nodiscard]] std::filesystem::path FilePath() const;
    [[nodiscard]] std::filesystem::path BackupPath() const;

private:
    void Load();
    // The stored value when the key holds one of the type.
    template <class T>
    [[nodiscard]] std::optional<T> Get(std::string_view key) const;
    bool SaveLocked();
    void ReportSaveFailure(const std::string& error);

    std::filesystem::path _folder;
    mutable std::mutex _mutex;
    PreferenceEntries _entries;
    // The text of the file on disk when it is known to be good; it becomes the backup on the next save.
    std::optional<std::string> _savedText;
    bool _dirty = false;
    bool _saveFailing = false;
    // Files that exist but may not be read by this user; while the main one is, the store lives in the backup.
    bool _primaryLocked = false;
    bool _backupLocked = false;
};

}
