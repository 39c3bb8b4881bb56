/*
 * Gives the tutorial's trigger names one shared spelling, so that code reporting an event, such as
 * the completion steps of the waits, does not repeat string literals.
 */
#pragma once

namespace Tutorial {

// The names of the triggers that complete tutorial steps; the authored steps use the same names.
class TutorialTriggers {
public:
    // These are plain character pointers, so == between two of them compares addresses; compare
    // them as strings. Changing a value breaks the match with authored steps that still use the
    // old one.
    static constexpr const char* PawnSelected = "PawnSelected";
    static constexpr const char* PlacePawn = "PlacePawn";
    static constexpr const char* ArcherSelected = "ArcherSelected";
    static constexpr const char* PlaceArcher = "PlaceArcher";
    static constexpr const char* DeleteButtonSelected = "DeleteButtonSelected";
    static constexpr const char* DeleteUnit = "DeleteUnit";
    static constexpr const char* BattleStarted = "BattleStarted";
    // Reported once energy is at least GrenadeLessonEnergy, so a jump from 1 to 3 counts too.
    static constexpr const char* EnergyReachedTwo = "EnergyReachedTwo";
    static constexpr const char* GrenadeTapped = "GrenadeTapped";
    static constexpr const char* GrenadeDragged = "GrenadeDragged";
    static constexpr const char* BattleEnded = "BattleEnded";
    static constexpr const char* UpgradesTabClicked = "UpgradesTabClicked";
    static constexpr const char* OnUpgradeMenu = "OnUpgradeMenu";
    static constexpr const char* UpgradeMade = "UpgradeMade";
    static constexpr const char* MainMenuTabClicked = "MainMenuTabClicked";
    static constexpr const char* StartButtonClicked = "StartButtonClicked";
};

}
