#pragma once

#include "engine/events/ObservableValue.h"
#include "game/core/Singleton.h"

#include <string>

namespace Managers {

// The player's two settings, sound and vibration, stored as soon as they change and restored when
// created; also whether this is the first run.
class DataManager : public Core::Singleton<DataManager> {
public:
    static constexpr const char* MusicStatusKey = "MusicStatus";
    static constexpr const char* VibrationStatusKey = "VibrationStatus";

    [[nodiscard]] const Engine::ObservableValue<bool>& MusicStatus() const { return _musicStatus; }
    [[nodiscard]] const Engine::ObservableValue<bool>& VibrationStatus() const { return _vibrationStatus; }

    void ToggleMusicStatus();
    void ToggleVibrationStatus();

    bool isFirstTime = true;

protected:
    void Awake() override;

private:
    void LoadMusicStatus();
    void LoadVibrationStatus();
    void LoadFirstTime();
    void Subscribe();
    void SaveMusicStatus();
    void SaveVibrationStatus();
    void OnMusicStatusChanged(bool newStatus);
    void OnVibrationStatusChanged(bool newStatus);

    Engine::ObservableValue<bool> _musicStatus{true};
    Engine::ObservableValue<bool> _vibrationStatus{true};
};

}
