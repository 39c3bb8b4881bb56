#include "game/systems/SkillAim.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/SkillManager.h"
#include "game/systems/GrenadeTargetingVisuals.h"

#include <algorithm>
#include <cmath>

namespace Systems {
namespace {

constexpr float ParallelEpsilon = 1e-6f;

}

Engine::Vector2 SkillAim::PointerPosition()
{
    return Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position : Engine::Input::MousePosition();
}

void SkillAim::ViewCorners(Engine::Vector3& mapMin, Engine::Vector3& mapMax)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    mapMin = camera->ViewportToWorldPoint({0.0f, 0.0f, camera->nearClipPlane});
    mapMax = camera->ViewportToWorldPoint({1.0f, 1.0f, camera->nearClipPlane});
}

std::optional<Engine::Vector3> SkillAim::PointOnField(Engine::Vector2 screenPoint, Engine::Vector3 mapMin, Engine::Vector3 mapMax)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    if (std::abs(ray.direction.z) < ParallelEpsilon) {
        return std::nullopt;
    }
    const float distance = -ray.origin.z / ray.direction.z;
    if (!(distance >= 0.0f)) {
        return std::nullopt;
    }
    const Engine::Vector3 hit = ray.origin + ray.direction * distance;
    float lowest = mapMin.y;
    if (const Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
        if (const Engine::GameObject* limit = objects->rightBottomLimit.Get()) {
            lowest = limit->GetTransform().Position().y;
        }
    }
    // A view lower than the field's limit leaves nothing between the two; the aim then sits on the limit.
    return Engine::Vector3{std::clamp(hit.x, mapMin.x, std::max(mapMin.x, mapMax.x)), std::clamp(hit.y, lowest, std::max(lowest, mapMax.y)),
                           0.0f};
}

bool SkillAim::Drag(Managers::SkillManager& skills, float threshold, Engine::Vector3 mapMin, Engine::Vector3 mapMax,
                    const Engine::Handle<GrenadeTargetingVisuals>& preview, Engine::Vector3 start, float explosionRadius,
                    bool isMultipleUnits)
{
    const Engine::Vector2 pointer = PointerPosition();
    skills.isManualTargeting = Engine::Vector2::Distance(skills.initialTouchPosition, pointer) > threshold;
    if (!skills.isManualTargeting) {
        HidePreview(preview);
        return false;
    }
    if (!Managers::BattleManager::IsPointerOverUIObject()) {
        if (const std::optional<Engine::Vector3> point = PointOnField(pointer, mapMin, mapMax)) {
            skills.targetPos = point;
        }
    }
    GrenadeTargetingVisuals* visuals = preview.Get();
    if (visuals != nullptr && skills.targetPos) {
        visuals->ShowTargeting(start, *skills.targetPos, explosionRadius, isMultipleUnits);
    }
    return true;
}

void SkillAim::HidePreview(const Engine::Handle<GrenadeTargetingVisuals>& preview)
{
    if (GrenadeTargetingVisuals* visuals = preview.Get()) {
        visuals->HideTargeting();
    }
}

void SkillAim::Press(Managers::SkillManager& skills)
{
    skills.initialTouchPosition = PointerPosition();
    skills.isManualTargeting = false;
    skills.targetPos.reset();
}

}
