/*
 * Holds the preferences in memory under a mutex and keeps them on disk as a main file with a
 * backup of the generation before it. Loading tries the main file, then the backup, and otherwise
 * starts empty; damaged files are renamed aside, while those the user may not read stay where they
 * are. Setters and deletes raise _dirty only on a real change, and saving does nothing without it.
 * _savedText is the text last read from or written to the file in use, and the next save turns it
 * into the backup. A failed save leaves _dirty set, so a later call tries again.
 */
#include "engine/prefs/PreferencesStore.h"

#include "engine/log/Log.h"
#include "engine/prefs/DurableFile.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace Engine {
namespace {

struct Candidate {
    // Locked: the file is there but may not be read by this user, which is no sign of damage.
    enum class State { Good, Missing, Damaged, Locked };
    State state = State::Missing;
    PreferenceEntries entries;
    std::string text;
    std::string error;
};

Candidate ReadCandidate(const std::filesystem::path& path)
{
    auto read = DurableFile::Read(path, PreferencesStore::MaxFileBytes);
    switch (read.status) {
    case DurableFile::ReadStatus::Missing:
        // A default Candidate already says Missing, so an absent file carries no error text.
        return {};
    case DurableFile::ReadStatus::Denied:
        return {Candidate::State::Locked, {}, {}, read.error};
    case DurableFile::ReadStatus::TooLarge:
    case DurableFile::ReadStatus::Failed:
        // A file over the size limit, or one that fails to read for a reason other than
        // permission, is treated like one that does not parse, so Load moves it aside.
        return {Candidate::State::Damaged, {}, {}, read.error};
    case DurableFile::ReadStatus::Read:
        break;
    }
    auto parsed = PreferencesFile::Parse(read.text);
    if (!parsed.entries) {
        return {Candidate::State::Damaged, {}, {}, parsed.error};
    }
    // The raw text goes along with the entries, because SaveLocked compares new text with it and
    // writes it to the backup.
    return {Candidate::State::Good, std::move(*parsed.entries), std::move(read.text), {}};
}

// The stamp is UTC time as eight digits, "T", six digits and "Z", so 16 characters and the
// terminator fit in the buffer. It has no colons or spaces, which keeps it usable in file names.
// Two files set aside under one name within the same second are told apart by the counter in
// MoveAside.
std::string DamagedTag()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return std::string("damaged-") + stamp;
}

// Keeps a damaged file for inspection and out of the way of the next save; the text for the log.
std::string SetAside(const std::filesystem::path& path)
{
    std::string error;
    if (auto aside = DurableFile::MoveAside(path, DamagedTag(), error)) {
        return "kept as " + aside->string();
    }
    return "could not be kept aside (" + error + ")";
}

}

PreferencesStore::PreferencesStore(std::filesystem::path folder) : _folder(std::move(folder)) { Load(); }

PreferencesStore::~PreferencesStore()
{
    // An exception leaving a destructor would end the program, so it is logged instead.
    try {
        Save();
    } catch (const std::exception& exception) {
        Log::Error(std::string("Preferences could not be saved on close: ") + exception.what());
    }
}

std::filesystem::path PreferencesStore::FilePath() const { return _folder / FileName; }

std::filesystem::path PreferencesStore::BackupPath() const
{
    auto path = FilePath();
    path += BackupSuffix;
    return path;
}

void PreferencesStore::Load()
{
    const auto primaryPath = FilePath();
    const auto backupPath = BackupPath();
    auto primary = ReadCandidate(primaryPath);
    if (primary.state == Candidate::State::Good) {
        _entries = std::move(primary.entries);
        // With a good main file the backup is not even read; this text replaces it at the next
        // save that changes something.
        _savedText = std::move(primary.text);
        return;
    }
    const bool primaryDamaged = primary.state == Candidate::State::Damaged;
    _primaryLocked = primary.state == Candidate::State::Locked;
    if (primaryDamaged) {
        Log::Error("Preferences file " + primaryPath.string() + " is damaged: " + primary.error + "; " + SetAside(primaryPath));
    } else if (_primaryLocked) {
        Log::Error("Preferences file " + primaryPath.string() + " is not readable (" + primary.error +
            "); it is left as it is and the preferences go on in the backup " + backupPath.string());
    }

    auto backup = ReadCandidate(backupPath);
    if (backup.state == Candidate::State::Good) {
        _entries = std::move(backup.entries);
        if (_primaryLocked) {
            // The backup is the file the store lives in until the main one can be read again.
            _savedText = std::move(backup.text);
            return;
        }
        // Rewrites the main file from the backup at the next flush; the backup itself stays untouched.
        _dirty = true;
        // _savedText stays unset on this path, and that is what keeps SaveLocked from writing a
        // backup during the save that follows.
        if (primaryDamaged) {
            Log::Error("Preferences restored from the backup " + backupPath.string());
        } else {
            Log::Warning("Preferences file " + primaryPath.string() + " is missing; restored from the backup " + backupPath.string());
        }
        return;
    }
    // Reached only without a good backup. If _primaryLocked is set as well, SaveLocked has no file
    // left that it may write, and changes stay in memory.
    _backupLocked = backup.state == Candidate::State::Locked;
    if (backup.state == Candidate::State::Damaged) {
        Log::Error("Preferences backup " + backupPath.string() + " is damaged: " + backup.error + "; " + SetAside(backupPath)
            + "; starting with empty preferences");
    } else if (_backupLocked) {
        Log::Error("Preferences backup " + backupPath.string() + " is not readable (" + backup.error +
            "); it is left as it is; starting with empty preferences");
    } else if (primaryDamaged || _primaryLocked) {
        // When both files are merely missing this branch is skipped and nothing is logged, as on a
        // first start.
        Log::Error("No preferences backup at " + backupPath.string() + "; starting with empty preferences");
    }
}

void PreferencesStore::SetValue(std::string_view key, PreferenceValue value)
{
    // Bad text is refused here rather than at saving, where a single such entry would make
    // Serialize throw and keep all the others from being written. A refused value leaves any
    // earlier entry under the key as it was.
    if (!PreferencesFile::IsStorableText(key)) {
        Log::Error("Preference key refused: it is not valid UTF-8");
        return;
    }
    if (const auto* text = std::get_if<std::string>(&value); text != nullptr && !PreferencesFile::IsStorableText(*text)) {
        Log::Error("Preference \"" + std::string(key) + "\" refused: its text is not valid UTF-8");
        return;
    }
    std::lock_guard lock(_mutex);
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        _entries.emplace(std::string(key), std::move(value));
        _dirty = true;
    } else if (!SameValue(found->second, value)) {
        // Setting an equal value again does not get here, so code that sets the same preference
        // every frame causes no serializing and no disk writes.
        found->second = std::move(value);
        _dirty = true;
    }
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) { SetValue(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { SetValue(key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) { SetValue(key, std::string(value)); }

// A value of another type is treated like a missing key, without conversion: after SetInt("a", 1),
// GetFloat("a", 5) gives 5. The result is a copy made under the lock, so it stays valid when
// another thread changes or erases the entry.
template <class T>
std::optional<T> PreferencesStore::Get(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    auto found = _entries.find(key);
    const auto* value = found != _entries.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? std::optional<T>(*value) : std::nullopt;
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    return Get<std::int32_t>(key).value_or(defaultValue);
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const
{
    return Get<float>(key).value_or(defaultValue);
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto value = Get<std::string>(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

std::optional<PreferenceValue> PreferencesStore::GetValue(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    auto found = _entries.find(key);
    return found != _entries.end() ? std::optional<PreferenceValue>(found->second) : std::nullopt;
}

bool PreferencesStore::HasKey(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    return _entries.find(key) != _entries.end();
}

void PreferencesStore::DeleteKey(std::string_view key)
{
    std::lock_guard lock(_mutex);
    if (auto found = _entries.find(key); found != _entries.end()) {
        _entries.erase(found);
        _dirty = true;
    }
}

void PreferencesStore::DeleteAll()
{
    std::lock_guard lock(_mutex);
    if (!_entries.empty()) {
        _entries.clear();
        _dirty = true;
    }
}

bool PreferencesStore::HasPendingChanges() const
{
    std::lock_guard lock(_mutex);
    // Also true right after a load that restored a missing or damaged main file from the backup,
    // before any setter has run.
    return _dirty;
}

bool PreferencesStore::Save()
{
    std::lock_guard lock(_mutex);
    return SaveLocked();
}

// The caller must hold _mutex, as Save does. It stays held through the file writes, so no change
// can slip in between serializing the entries and clearing _dirty; setters on other threads wait
// that long.
bool PreferencesStore::SaveLocked()
{
    if (!_dirty) {
        return true;
    }
    auto text = PreferencesFile::Serialize(_entries);
    // Rewriting identical contents would only push the older generation out of the backup.
    if (_savedText == text) {
        // Happens when a change is undone before the save, for example a value set from 1 to 2 and
        // back to 1.
        _dirty = false;
        return true;
    }
    std::error_code code;
    std::filesystem::create_directories(_folder, code);
    if (code) {
        ReportSaveFailure("cannot create the folder " + _folder.string() + ": " + code.message());
        return false;
    }
    // A file that large would be set aside as damaged when it is next read.
    if (text.size() > MaxFileBytes) {
        ReportSaveFailure("the preferences take " + std::to_string(text.size()) + " bytes, more than the " +
            std::to_string(MaxFileBytes) + " a preferences file may hold");
        return false;
    }
    // A file this user may not read could hold progress of its own, so it is never replaced.
    if (_primaryLocked && _backupLocked) {
        ReportSaveFailure("neither " + FilePath().string() + " nor its backup is readable, and neither is replaced");
        return false;
    }
    std::string error;
    // In this mode the backup is replaced directly and no older generation is kept. The main file
    // stays untouched even if it has become readable since, because the lock state comes from Load
    // and is not tested again here.
    if (_primaryLocked) {
        if (!DurableFile::Replace(BackupPath(), text, error)) {
            ReportSaveFailure(error);
            return false;
        }
    } else {
        // The backup receives the previous text before the main file is touched, so a complete
        // generation is on disk at every moment. If the main file holds A and B is being saved, A
        // goes to the backup first and B to the main file second; a power loss between the two
        // leaves A in both. The step is skipped when there is no previous text or the backup may
        // not be read.
        if (_savedText && !_backupLocked && !DurableFile::Replace(BackupPath(), *_savedText, error)) {
            ReportSaveFailure(error);
            return false;
        }
        if (!DurableFile::Replace(FilePath(), text, error)) {
            ReportSaveFailure(error);
            return false;
        }
    }
    // Updated only once the writes have succeeded. After a failure the earlier text is still here,
    // so the retry writes that same generation to the backup and not the unsaved one.
    _savedText = std::move(text);
    _dirty = false;
    if (_saveFailing) {
        // Ends the run of failures, so that ReportSaveFailure logs the next one again.
        _saveFailing = false;
        Log::Info("Preferences saved to " + FilePath().string() + " again");
    }
    return true;
}

void PreferencesStore::ReportSaveFailure(const std::string& error)
{
    // Pending changes are retried every frame; one message per run of failures is enough.
    if (!_saveFailing) {
        Log::Error("Preferences could not be saved, changes stay pending: " + error);
    }
    _saveFailing = true;
}

}
