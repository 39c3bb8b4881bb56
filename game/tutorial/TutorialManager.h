#pragma once

#include "game/core/Singleton.h"
#include "game/tutorial/TutorialState.h"

namespace Tutorial {

// The first-run tutorial. It stays disabled in the main scene until start-up enables it.
class TutorialManager : public Core::Singleton<TutorialManager> {
public:
    bool tutorialActive = false;
    // While the upgrade lesson runs, purchases leave the rows' interactable state to the lesson.
    bool teachingUpgrade = false;

    // The placement lesson's steps react to these; until they exist nothing follows a placement.
    void OnUnitPlaced(int usedCapacity);
    void OnUnitDeleted();
    [[nodiscard]] TutorialState GetTutorialState() const;
};

}
