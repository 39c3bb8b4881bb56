/*
 * Enters the obstacle in the registry at the end of the frame in which it is enabled and takes it
 * out when disabled. isRegistered pairs the two calls, so neither is made twice in a row.
 */
#include "game/map/ObstacleArea.h"

#include "engine/log/Log.h"
#include "game/managers/OrvexCastManager.h"

namespace Map {

void ObstacleArea::OnEnable() { StartRoutine(RegisterAtEndOfFrame()); }

Engine::Routine ObstacleArea::RegisterAtEndOfFrame()
{
    co_await Engine::EndOfFrame();
    // Disabled again within the frame: it stays out.
    if (isRegistered || !IsActiveAndEnabled()) {
        co_return;
    }
    Managers::OrvexCastManager* registry = Managers::OrvexCastManager::Instance();
    if (registry == nullptr) {
        Engine::Log::Warning("OrvexCastManager.Instance is null. Unable to register obstacle.");
        co_return;
    }
    registry->RegisterObstacle(GetTransform(), size, isEllipse);
    // Kept so that OnDisable addresses this same registry, or none if it has gone.
    _registry = registry;
    isRegistered = true;
}

void ObstacleArea::OnDisable()
{
    if (!isRegistered) {
        return;
    }
    if (Managers::OrvexCastManager* registry = _registry.Get()) {
        registry->UnregisterObstacle(GetTransform());
    }
    isRegistered = false;
}

}
