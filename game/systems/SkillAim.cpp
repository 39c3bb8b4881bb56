/*
 * Turns a press, a drag and a release into an aim point on the battlefield plane. Press records
 * the start and clears the old aim, Drag decides between automatic and manual aim and moves the
 * preview, and Release passes the final point to the skill manager. The pointer's start, the
 * manual flag and the target live in the SkillManager passed in, while the view's corners and the
 * preview's start stay here, so Press has to run before Drag.
 */
#include "game/systems/SkillAim.h"

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/BattleManager.h"
#include "game/systems/GrenadeTargetingVisuals.h"

#include <algorithm>
#include <cmath>

namespace Systems {
namespace {

constexpr float ParallelEpsilon = 1e-6f;

// The pointer in screen pixels: the first touch, else the mouse.
Engine::Vector2 PointerPosition()
{
    return Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position : Engine::Input::MousePosition();
}

// The battlefield point (z = 0) under the screen point, clamped to the view's sides and top and to the
// field's lower limit; nothing when the ray misses the field.
std::optional<Engine::Vector3> PointOnField(Engine::Vector2 screenPoint, Engine::Vector3 mapMin, Engine::Vector3 mapMax)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // A ray running along the field would make the division below blow up, so it counts as a miss.
    if (std::abs(ray.direction.z) < ParallelEpsilon) {
        return std::nullopt;
    }
    // Solves origin.z + distance * direction.z = 0: an origin at z = -10 with a direction z of 0.5
    // gives a distance of 20.
    const float distance = -ray.origin.z / ray.direction.z;
    // Written as a negation so that NaN is rejected along with points behind the ray's origin.
    if (!(distance >= 0.0f)) {
        return std::nullopt;
    }
    const Engine::Vector3 hit = ray.origin + ray.direction * distance;
    // The view's bottom is only the fallback; the scene's limit object replaces it when there is
    // one.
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

}

SkillAim::SkillAim(Managers::SkillManager::AimedSkill skill, float explosionRadius)
    : _skill(skill)
    , _explosionRadius(explosionRadius)
{
}

void SkillAim::Awake() { _grenadeTargetingVisuals = GrenadeTargetingVisuals::Instance(); }

void SkillAim::Start() { CalculateMapBoundaries(); }

void SkillAim::OnDisable() { HidePreview(); }

void SkillAim::CalculateMapBoundaries()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    mapMin = camera->ViewportToWorldPoint({0.0f, 0.0f, camera->nearClipPlane});
    mapMax = camera->ViewportToWorldPoint({1.0f, 1.0f, camera->nearClipPlane});
}

void SkillAim::Press(Managers::SkillManager& skills, Engine::Vector3 startPosition)
{
    skills.initialTouchPosition = PointerPosition();
    skills.isManualTargeting = false;
    skills.targetPos.reset();
    _startPosition = startPosition;
    CalculateMapBoundaries();
}

bool SkillAim::Drag(Managers::SkillManager& skills, float threshold, bool isMultipleUnits)
{
    const Engine::Vector2 pointer = PointerPosition();
    // Measured anew at each event, so dragging back to within the threshold returns to automatic
    // aim. The stored target survives that, but HandAim ignores it while the flag is off.
    skills.isManualTargeting = Engine::Vector2::Distance(skills.initialTouchPosition, pointer) > threshold;
    if (!skills.isManualTargeting) {
        HidePreview();
        return false;
    }
    if (!Managers::BattleManager::IsPointerOverUIObject()) {
        // A miss keeps the last good target, so the preview stays there instead of vanishing.
        if (const std::optional<Engine::Vector3> point = PointOnField(pointer, mapMin, mapMax)) {
            skills.targetPos = point;
        }
    }
    GrenadeTargetingVisuals* visuals = _grenadeTargetingVisuals.Get();
    if (visuals != nullptr && skills.targetPos) {
        visuals->ShowTargeting(_startPosition, *skills.targetPos, _explosionRadius, isMultipleUnits);
    }
    return true;
}

std::optional<Engine::Vector3> SkillAim::HandAim(const Managers::SkillManager& skills)
{
    return skills.isManualTargeting ? skills.targetPos : std::nullopt;
}

void SkillAim::Release(Managers::SkillManager& skills, Engine::Vector3 aim)
{
    skills.ReleaseAim(_skill, aim);
    HidePreview();
}

void SkillAim::HidePreview()
{
    if (GrenadeTargetingVisuals* visuals = _grenadeTargetingVisuals.Get()) {
        visuals->HideTargeting();
    }
}

}
