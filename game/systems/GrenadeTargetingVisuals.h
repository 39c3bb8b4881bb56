#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class LineRenderer;
}

namespace Systems {

// The grenade's aiming overlay. One instance at a time; a later duplicate removes its own object.
class GrenadeTargetingVisuals : public Engine::Component {
public:
    [[nodiscard]] static GrenadeTargetingVisuals* Instance() { return _instance.Get(); }

    Engine::Handle<Engine::LineRenderer> trajectoryLine;
    Engine::Handle<Engine::GameObject> explosionRadiusIndicator;

    // Hides the aim line and the impact indicator when both exist.
    void HideTargeting();

protected:
    void Awake() override;

private:
    static inline Engine::Handle<GrenadeTargetingVisuals> _instance;
};

}
