/*
 * Drives the game from one state to the next and guards the gold. Awake starts the task that loads
 * the save and then binds the tab buttons, while Start's task waits a frame and picks the tutorial
 * or the main menu. Each state change goes through ChangeGameState, which tells the UI first and
 * then switches energy regeneration. Wallet changes pass through ChangeWallet, which refuses
 * non-finite values and stores the rest; the level's gold is just added up in memory here.
 */
#include "game/managers/GameManager.h"

#include "engine/log/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/core/references/ComponentReferences.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/DataManager.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/SoundManager.h"
#include "game/managers/UIManager.h"
#include "game/managers/UnitManager.h"
#include "game/systems/LevelCreatorSystem.h"
#include "game/tutorial/TutorialManager.h"

#include <cmath>
#include <iterator>
#include <string>

namespace Managers {

std::string GameManager::ToString(GameState state)
{
    // The order must follow the enum's numbers: Defeat is 9 and picks the tenth name. A value
    // outside the list, such as 12, comes back as its digits.
    static constexpr const char* Names[] = {"MainMenu", "Setup", "Battle", "BossBattle", "Victory", "BossVictory",
                                            "Upgrade", "BossMenu", "BossSetup", "Defeat", "BossDefeat", "Test"};
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(Names) ? Names[index] : std::to_string(static_cast<int>(state));
}

void GameManager::ChangeGameState(GameState newState)
{
    _currentState = newState;
    if (UIManager* ui = UIManager::Instance()) {
        // The number is carried over unchanged, so UITypes has to number its screens as GameState
        // numbers its states.
        ui->ChangeUIType(static_cast<UIManager::UITypes>(newState));
    }
    const Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
    const bool tutorialActive = tutorial != nullptr && tutorial->tutorialActive;
    EnergyManager* energy = EnergyManager::Instance();

    if (newState == GameState::MainMenu && tutorialActive) {
        // Entering the main menu during the tutorial is announced as the end of a battle; the
        // energy is then switched off below, as for the other menus.
        if (OnBattleEnded.HasSubscribers()) {
            OnBattleEnded.Raise(true);
        }
    } else if (newState == GameState::Battle || newState == GameState::BossBattle) {
        if (energy != nullptr) {
            energy->IsEnabled = true;
        }
        if (UnitManager* units = UnitManager::Instance()) {
            units->killCount = 0;
        }
        // Leaving here keeps the energy running; falling through would switch it off again.
        return;
    } else if (newState == GameState::Test) {
        // Test leaves the energy as the previous state had it.
        return;
    }
    if (energy != nullptr) {
        energy->IsEnabled = false;
    }
}

void GameManager::HandleBottomTabButtonClick(GameState state)
{
    ChangeGameState(state);
    SoundManager::PlayButtonClick();
}

void GameManager::AddCurrency(double amount, bool isUI)
{
    if (!IsFiniteChange("AddCurrency", amount)) {
        return;
    }
    // With isUI the gold goes to the wallet and the store, otherwise to the running level's own
    // sum.
    if (isUI) {
        ChangeWallet("AddCurrency", _totalPlayerCurrency + amount);
    } else if (IsFiniteChange("AddCurrency", _eachLevelCurrency + amount)) {
        // The sum was tested as well, since two finite amounts can overflow: 1e308 plus 1e308 is
        // infinite.
        _eachLevelCurrency += amount;
    }
}

bool GameManager::TrySpendCurrency(double amount, bool isChecking)
{
    if (!IsFiniteChange("TrySpendCurrency", amount)) {
        return false;
    }
    // A negative amount could pass the balance test below and raise the wallet.
    if (amount < 0.0) {
        Engine::Log::Error("TrySpendCurrency refused the negative amount " + std::to_string(amount) + ".");
        return false;
    }
    // isChecking asks without paying: with 50 in the wallet, 30 gives true and leaves 50, while 80
    // gives false in either mode.
    if (_totalPlayerCurrency < amount || isChecking) {
        return _totalPlayerCurrency >= amount;
    }
    // The amount lies between 0 and the wallet here, so the difference is finite and ChangeWallet
    // accepts it.
    ChangeWallet("TrySpendCurrency", _totalPlayerCurrency - amount);
    SetMainMenuText();
    return true;
}

void GameManager::SetTotalCurrency(double amount) { ChangeWallet("SetTotalCurrency", amount); }

void GameManager::AddFromTest(double amount)
{
    if (IsFiniteChange("AddFromTest", amount)) {
        ChangeWallet("AddFromTest", _totalPlayerCurrency + amount);
    }
}

bool GameManager::IsFiniteChange(const char* operation, double amount)
{
    if (std::isfinite(amount)) {
        return true;
    }
    Engine::Log::Error(std::string(operation) + " refused a gold amount that is not a finite number.");
    return false;
}

void GameManager::ChangeWallet(const char* operation, double wallet)
{
    if (!IsFiniteChange(operation, wallet)) {
        return;
    }
    // Set before the save, because SaveCurrency is given no amount.
    _totalPlayerCurrency = wallet;
    // Into the store at once: the store reaches the disk at the end of the frame, so no credit is lost
    // to a quit or a crash.
    if (SaveManager* save = SaveManager::Instance()) {
        save->SaveCurrency();
    }
}

void GameManager::SetMainMenuText()
{
    const Core::ObjectReferences* references = Core::ObjectReferences::Instance();
    if (references == nullptr) {
        return;
    }
    if (Engine::Text* coinText = references->coinText.Get()) {
        coinText->SetText(Core::Utils::FormatCurrency(Core::Utils::ToInt64(_totalPlayerCurrency)));
    }
}

void GameManager::DoVibrateLight() { Vibrate(false); }

void GameManager::DoVibrateMedium() { Vibrate(true); }

void GameManager::Vibrate(bool medium)
{
    const DataManager* data = DataManager::Instance();
    if (data == nullptr || !data->VibrationStatus().Value()) {
        return;
    }
    if (auto* haptics = Engine::Runtime::Current().GetService<Engine::Haptics>()) {
        if (medium) {
            haptics->MediumPulse();
        } else {
            haptics->LightPulse();
        }
    }
}

void GameManager::ToggleMute()
{
    if (DataManager* data = DataManager::Instance()) {
        data->ToggleMusicStatus();
        // Comes after the toggle, so the labels show the new value.
        ShowSettingsLabels();
    }
}

void GameManager::ToggleVibrations()
{
    if (DataManager* data = DataManager::Instance()) {
        data->ToggleVibrationStatus();
        ShowSettingsLabels();
    }
}

void GameManager::ShowSettingsLabels()
{
    const DataManager* data = DataManager::Instance();
    const Core::ObjectReferences* references = Core::ObjectReferences::Instance();
    if (data == nullptr || references == nullptr) {
        return;
    }
    if (Engine::Text* label = references->muteStatusText.Get()) {
        label->SetText(data->MusicStatus().Value() ? "SOUNDS: ON" : "SOUNDS: OFF");
    }
    if (Engine::Text* label = references->vibrationStatusText.Get()) {
        label->SetText(data->VibrationStatus().Value() ? "VIBRATIONS: ON" : "VIBRATIONS: OFF");
    }
}

void GameManager::Awake() { InitializeAsync().Forget(); }

void GameManager::Start() { StartAsync().Forget(); }

Engine::Task<void> GameManager::InitializeAsync()
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    runtime.SetTargetFrameRate(TargetFrameRate);
    Engine::Tweens::SetCapacity(TweenCapacity, SequenceCapacity);
    runtime.SetVSync(false);

    if (SaveManager* save = SaveManager::Instance()) {
        co_await save->LoadGame();
    }

    // A load has ended by the time this is reached, so tabs pressed during it change no state.
    const Core::ObjectReferences* references = Core::ObjectReferences::Instance();
    if (references == nullptr) {
        co_return;
    }
    struct TabBinding {
        Engine::Button* button;
        GameState state;
    };
    const TabBinding tabs[] = {
        {references->upgradesTabButton.Get(), GameState::Upgrade},
        {references->bossTabButton.Get(), GameState::BossMenu},
        {references->mainMenuTabButton.Get(), GameState::MainMenu},
    };
    for (const TabBinding& tab : tabs) {
        if (tab.button != nullptr) {
            const GameState state = tab.state;
            // The listener outlives this coroutine and its array, so it holds a copy of the state
            // and a handle that turns null with the manager.
            tab.button->onClick.AddListener([self = Engine::Handle<GameManager>(this), state] {
                if (GameManager* manager = self.Get()) {
                    manager->HandleBottomTabButtonClick(state);
                }
            });
        }
    }
}

Engine::Task<void> GameManager::StartAsync()
{
    // The frame's wait gives the other components' Awake and Start a chance to run before their
    // values are read.
    co_await Engine::NextFrame().BoundTo(this);
    const DataManager* data = DataManager::Instance();
    const Systems::LevelCreatorSystem* levels = Systems::LevelCreatorSystem::Instance();
    // Both parts are needed: a first run already at level 3 goes to the main menu, as does a run
    // without a data manager or level system.
    const bool firstRunAtLevelOne = data != nullptr && data->isFirstTime && levels != nullptr && levels->CurrentLevel == 1;
    const Core::ComponentReferences* components = Core::ComponentReferences::Instance();
    Engine::Component* tutorial = components != nullptr ? components->tutorialManager.Get() : nullptr;
    if (firstRunAtLevelOne && tutorial != nullptr) {
        // ChangeGameState is not called on this path, so the state stays as it is and the UI hears
        // nothing from here.
        tutorial->SetEnabled(true);
    } else {
        ChangeGameState(GameState::MainMenu);
    }
}

}
