#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/managers/GameManager.h"

#include <functional>
#include <string>

namespace Systems {

// Base of the two level creators: binds the buttons a running level needs, gives the end panel's
// buttons their common steps, runs the in-battle settings panel, and puts the hero and the
// battlefield back in order between levels.
class BaseLevelManager : public Engine::Component {
public:
    // The result of the last battle, set at level end.
    bool DidPlayerWin = false;
    // The sum of the spawned enemies' weights: the player's unit capacity for the level.
    int PlayerCapacity = 0;

    // Between levels: the hero back (re-created if it fell) and the battlefield, placement and bindings cleared.
    virtual void UnsetupLevel();
    virtual void OnContinueClicked();
    virtual void OnMultiplierClaimClicked();
    virtual void OnSkipAdClicked();

    // Called at the end of each level set-up.
    void AddButtonListeners();
    static void RemoveButtonListeners();
    static void RecreateHero();
    static void ResetHeroTransform();
    static void ResetHeroHealth();
    static void ResetBattleManager();

    void SettingsButtonOnclick();
    static void SettingsOnExit();
    static void StopAllSounds();

    // True while the end panel waits for one of its buttons; a second tap, or a reward that comes
    // after another way was taken, finds it false and does nothing.
    [[nodiscard]] bool EndPanelOpen() const { return _endPanelOpen; }

protected:
    // The set-up screen's back button gets this listener alone.
    static void BindBackButton(std::function<void()> listener);
    // Credits the gold to the wallet (saved at once), lets coins fly from the end panel's coin picture
    // to the counter without crediting them again, then clears the level's gold, hides the bar and
    // leaves the end panel for the given state.
    Engine::Task<void> PayOut(double amount, Managers::GameManager::GameState endState);

    // With gold the end panel shows the bar, the many-coins picture and the coin text; without, the
    // continue button, the single coin and the no-coin text.
    static void ShowEndPanelGold(bool earned);
    // The end panel's title, coin text (truncated), kill count and the images of a victory or a defeat.
    static void ShowEndPanelResult(bool won, const std::string& title, double coins);

    // The three base end-panel steps, for the overrides to run first.
    void BaseContinue();
    void BaseClaim();
    void BaseSkip();
    // Every unit of the spatial registry, arrows and grenades included; destroyed at the end of the frame.
    static void DestroyRegisteredUnitsButHero();
    static void RecreateHeroIfNeeded();
    // Each level creator clears the battlefield its own way.
    virtual void ClearMainMapCanvas() = 0;
    static void ChangeState(Managers::GameManager::GameState state);
    // The running level's gold; 0 without a game manager.
    [[nodiscard]] static double LevelGold();

    bool _endPanelOpen = false;

private:
    void QuitToMainMenu();
};

}
