/*
 * Places, sizes and hides the aiming overlay. Start has to run before the first ShowTargeting,
 * because it records the circle's own scale, which later calls multiply, and gives the line its
 * two points. Each show sets position and scale afresh, so it can be repeated while the aim moves.
 */
#include "game/systems/GrenadeTargetingVisuals.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace Systems {

void GrenadeTargetingVisuals::Awake()
{
    if (_instance && _instance.Get() != this) {
        Engine::Destroy(&Object());
        return;
    }
    _instance = this;
}

void GrenadeTargetingVisuals::Start()
{
    if (Engine::GameObject* impact = explosionRadiusIndicator.Get()) {
        _defaultLocalScale = impact->GetTransform().LocalScale();
        impact->SetActive(false);
    }
    if (Engine::LineRenderer* aim = trajectoryLine.Get()) {
        aim->SetPositionCount(2);
        aim->startWidth = LineWidth;
        aim->endWidth = LineWidth;
        aim->startColor = Engine::Color::White();
        aim->endColor = Engine::Color::White();
    }
}

void GrenadeTargetingVisuals::ShowTargeting(Engine::Vector3 start, Engine::Vector3 end, float explosionRadius,
                                            bool isMultipleUnits)
{
    if (Engine::GameObject* impact = explosionRadiusIndicator.Get()) {
        Engine::Transform& transform = impact->GetTransform();
        transform.SetPosition({end.x, end.y, TargetingOverlayZ});
        // The circle is one unit across at its default scale, so the factor is a diameter: a
        // radius of 1.5 gives 3. Multiplying the stored default, not the current scale, keeps
        // repeated calls from compounding.
        transform.SetLocalScale(_defaultLocalScale * (2.0f * explosionRadius));
        impact->SetActive(true);
    }
    if (isMultipleUnits) {
        return;
    }
    if (Engine::LineRenderer* aim = trajectoryLine.Get()) {
        aim->SetPosition(0, {start.x, start.y, TargetingOverlayZ});
        aim->SetPosition(1, {end.x, end.y, TargetingOverlayZ});
        aim->SetEnabled(true);
    }
}

void GrenadeTargetingVisuals::HideTargeting()
{
    Engine::LineRenderer* aim = trajectoryLine.Get();
    Engine::GameObject* impact = explosionRadiusIndicator.Get();
    if (aim == nullptr || impact == nullptr) {
        return;
    }
    aim->SetEnabled(false);
    impact->SetActive(false);
}

}
