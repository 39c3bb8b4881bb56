#pragma once

#include <optional>
#include <string>

namespace Tutorial {

// The tutorial's progress record, stored as JSON with one member per field in this order.
struct TutorialState {
    int currentStep = 0;
    bool tutorialActive = false;
    bool waitingForBattleStart = false;
    bool waitingForEnergy = false;
    bool waitingForGrenadeThrow = false;
    bool waitingForEndGame = false;
    bool waitingForUpgrade = false;
    bool waitingForGrenadeExplosion = false;
    bool isFirstGrenadeThrow = false;
    bool teachingUpgrade = false;
    int lastGameState = 0;
    bool battleStarted = false;
    bool wasGrenadeTaught = false;
    bool wasUpgradeTaught = false;

    bool operator==(const TutorialState&) const = default;

    [[nodiscard]] std::string ToJson() const;
    // Nothing when the text is not a complete record.
    [[nodiscard]] static std::optional<TutorialState> FromJson(const std::string& text);
};

}
