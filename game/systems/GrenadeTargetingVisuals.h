#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class LineRenderer;
}

namespace Systems {

// The aiming overlay of the skills: a line from the thrower to the aim point and a circle of the blast
// radius. One instance at a time; a later duplicate removes its own object.
class GrenadeTargetingVisuals : public Engine::Component {
public:
    static constexpr float TargetingOverlayZ = -1.0f;
    static constexpr float LineWidth = 0.08f;

    [[nodiscard]] static GrenadeTargetingVisuals* Instance() { return _instance.Get(); }

    Engine::Handle<Engine::LineRenderer> trajectoryLine;
    // At its default scale a circle one world unit across.
    Engine::Handle<Engine::GameObject> explosionRadiusIndicator;

    // The circle moves to the end point at the blast radius; the line is drawn only for one thrower.
    void ShowTargeting(Engine::Vector3 start, Engine::Vector3 end, float explosionRadius, bool isMultipleUnits);
    // Hides the aim line and the impact indicator when both exist.
    void HideTargeting();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline Engine::Handle<GrenadeTargetingVisuals> _instance;
    Engine::Vector3 _defaultLocalScale{1.0f, 1.0f, 1.0f};
};

}
