#pragma once

#include "game/core/Singleton.h"

namespace Tutorial {

// The first-run tutorial. It stays disabled in the main scene until start-up enables it.
class TutorialManager : public Core::Singleton<TutorialManager> {
public:
    bool tutorialActive = false;
    // While the upgrade lesson runs, purchases leave the rows' interactable state to the lesson.
    bool teachingUpgrade = false;
};

}
