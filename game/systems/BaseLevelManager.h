#pragma once

#include "engine/core/Component.h"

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

    virtual void UnsetupLevel() = 0;
    virtual void OnContinueClicked(bool isBoss);
    virtual void OnMultiplierClaimClicked(bool isBoss);
    virtual void OnSkipAdClicked(bool isBoss);

    // Called at the end of each level set-up.
    void AddButtonListeners(bool isBoss);
    static void RemoveButtonListeners();
    static void RecreateHero();
    static void ResetHeroTransform();
    static void ResetHeroHealth();
    static void ResetBattleManager();

    void SettingsButtonOnclick(bool isBoss);
    static void SettingsOnExit();
    static void StopAllSounds();

protected:
    // The three base end-panel steps, for the overrides to run first.
    void BaseContinue();
    void BaseClaim();
    void BaseSkip();
    // Every unit of the spatial registry, arrows and grenades included; destroyed at the end of the frame.
    static void DestroyRegisteredUnitsButHero();

private:
    void QuitToMainMenu(bool isBoss);
};

}
