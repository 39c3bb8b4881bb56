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
