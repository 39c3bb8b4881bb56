/*
 * Keeps two on/off settings as observable values and lets their subscriptions do the storing. A
 * toggle just flips its value; the handler that Subscribe attached then writes the entry, flushes
 * the preferences and, for music, silences the sound.
 */
#include "game/managers/DataManager.h"

#include "engine/prefs/Preferences.h"
#include "game/managers/SaveManager.h"
#include "game/managers/SoundManager.h"
#include "game/managers/StoredEntries.h"

namespace Managers {

void DataManager::Awake()
{
    // The loads come before Subscribe, so setting the restored values does not yet reach the
    // handlers.
    LoadMusicStatus();
    LoadVibrationStatus();
    LoadFirstTime();
    Subscribe();
}

void DataManager::ToggleMusicStatus() { _musicStatus.SetValue(!_musicStatus.Value()); }

void DataManager::ToggleVibrationStatus() { _vibrationStatus.SetValue(!_vibrationStatus.Value()); }

// Only a stored 1 reads as on, so a stored 0 or 2 is off.
void DataManager::LoadMusicStatus() { _musicStatus.SetValue(StoredEntries::GetInt(MusicStatusKey, 1) == 1); }

void DataManager::LoadVibrationStatus()
{
    _vibrationStatus.SetValue(StoredEntries::GetInt(VibrationStatusKey, 1) == 1);
}

void DataManager::LoadFirstTime()
{
    const SaveManager* save = SaveManager::Instance();
    // Without a save manager the run counts as the first.
    isFirstTime = save == nullptr || save->LoadFirstTime();
}

void DataManager::Subscribe()
{
    // Both handlers run at once with the current values, so the settings are written back at start.
    _musicStatus.Subscribe([this](bool status) { OnMusicStatusChanged(status); });
    _vibrationStatus.Subscribe([this](bool status) { OnVibrationStatusChanged(status); });
}

void DataManager::SaveMusicStatus()
{
    StoredEntries::SetInt(MusicStatusKey, _musicStatus.Value() ? 1 : 0);
    Engine::Preferences::Save();
}

void DataManager::SaveVibrationStatus()
{
    StoredEntries::SetInt(VibrationStatusKey, _vibrationStatus.Value() ? 1 : 0);
    Engine::Preferences::Save();
}

void DataManager::OnMusicStatusChanged(bool newStatus)
{
    SaveMusicStatus();
    // Switching on stores the setting and starts no sound here.
    if (!newStatus) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->StopAllSounds();
        }
    }
}

void DataManager::OnVibrationStatusChanged([[maybe_unused]] bool newStatus) { SaveVibrationStatus(); }

}
