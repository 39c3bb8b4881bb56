#pragma once

#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"

#include <string>

namespace Managers {

// Owns the game state, the gold wallet and the gold of the running level; runs the main scene's
// start-up and offers the haptic pulses and the settings toggles.
class GameManager : public Core::Singleton<GameManager> {
public:
    enum class GameState : std::int32_t {
        MainMenu = 0,
        Setup = 1,
        Battle = 2,
        BossBattle = 3,
        Victory = 4,
        BossVictory = 5,
        Upgrade = 6,
        BossMenu = 7,
        BossSetup = 8,
        Defeat = 9,
        BossDefeat = 10,
        Test = 11,
    };

    [[nodiscard]] static std::string ToString(GameState state);

    static constexpr int TargetFrameRate = 120;
    static constexpr int TweenCapacity = 1250;
    static constexpr int SequenceCapacity = 312;

    [[nodiscard]] GameState CurrentState() const { return _currentState; }
    [[nodiscard]] double TotalPlayerCurrency() const { return _totalPlayerCurrency; }
    [[nodiscard]] double EachLevelCurrency() const { return _eachLevelCurrency; }

    Engine::Event<bool> OnBattleEnded;

    void ChangeGameState(GameState newState);
    void HandleBottomTabButtonClick(GameState state);
    // Every change of the wallet is written to the store at once; a non-finite amount, or one that
    // would make the wallet or the level's gold non-finite, is refused with a logged error.
    void AddCurrency(double amount, bool isUI);
    // Also refuses a negative amount.
    [[nodiscard]] bool TrySpendCurrency(double amount, bool isChecking);
    void SetTotalCurrency(double amount);
    void AddFromTest(double amount);
    void ResetEachLevelCurrency() { _eachLevelCurrency = 0.0; }
    void SetMainMenuText();

    void DoVibrateLight();
    static void DoVibrateMedium();

    void ToggleMute();
    void ToggleVibrations();
    // The settings panel's two labels by the stored settings.
    void ShowSettingsLabels();

protected:
    void Awake() override;
    void Start() override;

private:
    // One pulse when the vibration setting is on.
    static void Vibrate(bool medium);
    // True for a finite number; otherwise logs the refusal of the operation.
    static bool IsFiniteChange(const char* operation, double amount);
    void ChangeWallet(const char* operation, double wallet);
    Engine::Task<void> InitializeAsync();
    Engine::Task<void> StartAsync();

    GameState _currentState = GameState::MainMenu;
    double _totalPlayerCurrency = 0.0;
    double _eachLevelCurrency = 0.0;
};

}
