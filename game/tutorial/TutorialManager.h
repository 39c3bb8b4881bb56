#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/Singleton.h"
#include "game/tutorial/TutorialState.h"

namespace Tutorial {

// The first-run tutorial. It stays disabled in the main scene until start-up enables it.
class TutorialManager : public Core::Singleton<TutorialManager> {
public:
    bool tutorialActive = false;
    // While the upgrade lesson runs, purchases leave the rows' interactable state to the lesson.
    bool teachingUpgrade = false;
    // The dimming panel and the animated hand, set with the tutorial's scene objects; a drag that aims
    // the grenade by hand hides both.
    Engine::Handle<Engine::GameObject> backgroundPanel;
    Engine::Handle<Engine::Component> tutorialPointer;

    // The placement lesson's steps react to these; until they exist nothing follows a placement.
    void OnUnitPlaced(int usedCapacity);
    void OnUnitDeleted();
    [[nodiscard]] TutorialState GetTutorialState() const;
};

}
