#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace Managers {
class OrvexCastManager;
}

namespace Map {

// A rectangle or ellipse of the battlefield that units are kept out of while it is active.
class ObstacleArea : public Engine::Component {
public:
    // Full width and height.
    Engine::Vector2 size{1.0f, 1.0f};
    bool isEllipse = false;
    bool isRegistered = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine RegisterAtEndOfFrame();

    Engine::Handle<Managers::OrvexCastManager> _registry;
};

}
