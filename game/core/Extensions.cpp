/*
 * Implements the non-template scene helpers, which act directly on the objects passed in and keep
 * no state of their own. Most finish within the call; the delayed ones hand their work to the
 * engine, either as a timed destruction or as a routine that waits and then looks the object up
 * again.
 */
#include "game/core/Extensions.h"

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/Utils.h"

#include <cmath>

namespace Core {

// Defined here so that the header's templates can warn without including the log.
void Extensions::WarnEmptyList() { Engine::Log::Warning("List is empty. Returning default value."); }

void Extensions::DestroyAfterDelay(Engine::GameObject& object, float delaySeconds)
{
    Engine::Destroy(&object, delaySeconds);
}

void Extensions::SetActiveDelayed(Engine::GameObject& object, bool active, float delaySeconds)
{
    // Asking for the base type accepts whichever component the object has; it serves only to run
    // the routine.
    auto* runner = object.GetComponent<Engine::Component>();
    if (runner == nullptr) {
        Engine::Log::Error("GameObject '" + object.Name() + "' needs a component to be activated later.");
        return;
    }
    runner->StartRoutine(SetActiveAfterDelayCoroutine(Engine::Handle<Engine::GameObject>(object), active, delaySeconds));
}

// Takes a handle by value because the object may be destroyed during the wait; a reference would
// then dangle, whereas the handle gives null and the change is skipped.
Engine::Routine Extensions::SetActiveAfterDelayCoroutine(Engine::Handle<Engine::GameObject> object, bool active,
                                                         float delaySeconds)
{
    co_await Engine::WaitForSeconds(delaySeconds);
    if (Engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void Extensions::ResetTransform(Engine::Transform& transform)
{
    transform.SetPosition({0.0f, 0.0f, 0.0f});
    transform.SetRotation(0.0f);
    transform.SetLocalScale(Engine::Vector3::One());
}

void Extensions::ResetLocalPosition(Engine::Transform& transform) { transform.SetLocalPosition({0.0f, 0.0f, 0.0f}); }

void Extensions::LookAt2D(Engine::Transform& transform, Engine::Vector3 target)
{
    const Engine::Vector3 position = transform.Position();
    // The factor is 180 / pi, from radians to degrees: a target one unit right and one up gives
    // 45. A target at the same x and y gives 0.
    transform.SetRotation(std::atan2(target.y - position.y, target.x - position.x) * 57.29578f);
}

void Extensions::MatchPosition(Engine::Transform& transform, const Engine::Transform& target)
{
    transform.SetPosition(target.Position());
}

void Extensions::MatchRotation(Engine::Transform& transform, const Engine::Transform& target)
{
    transform.SetRotation(target.Rotation());
}

void Extensions::MatchScale(Engine::Transform& transform, const Engine::Transform& target)
{
    transform.SetLocalScale(target.LocalScale());
}

void Extensions::DestroyAllChildren(Engine::Transform& transform)
{
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Engine::Transform& child = transform.GetChild(i);
        Engine::Tweens::Kill(child);
        Engine::Destroy(&child.Object());
    }
}

void Extensions::EnableAllButtons(const std::vector<Engine::Handle<Engine::Button>>& buttons)
{
    for (const auto& button : buttons) {
        if (button) {
            button->SetInteractable(true);
        }
    }
}

void Extensions::DisableAllButtons(const std::vector<Engine::Handle<Engine::Button>>& buttons)
{
    for (const auto& button : buttons) {
        if (button) {
            button->SetInteractable(false);
        }
    }
}

void Extensions::DestroyElements(std::vector<Engine::Handle<Engine::GameObject>>& objects)
{
    // Only warns: with no elements the loop and the clear below do nothing.
    if (objects.empty()) {
        WarnEmptyList();
    }
    for (const auto& object : objects) {
        Engine::Destroy(object.Get());
    }
    // Emptied so that the caller keeps no handles to the objects just destroyed.
    objects.clear();
}

Bounds Extensions::OrthographicBounds(const Engine::Camera& camera) { return Utils::GetCameraBounds(camera); }

bool Extensions::IsObjectVisibleOnScreen(const Engine::Camera& camera, const Engine::GameObject& object)
{
    // Tests the object's position alone, so a large object whose position is just outside counts
    // as not visible even if part of it shows.
    const Engine::Vector3 viewport = camera.WorldToViewportPoint(object.GetTransform().Position());
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f && viewport.z > 0.0f;
}

std::string Extensions::FormatNumber(std::int64_t number)
{
    // Negative numbers take this branch too, whatever their size: -5000 stays "-5000".
    if (number < 1000) {
        return std::to_string(number);
    }
    // Whole hundredths of a thousand, so the rounding down is exact for every 64-bit value.
    const std::int64_t hundredths = number / 10;
    // 12345 gives 1234 hundredths, so 12 and 34: "12.34K". 1050 gives 105, so 1 and 5, and the
    // added zero makes it "1.05K", not "1.5K".
    const std::int64_t cents = hundredths % 100;
    return std::to_string(hundredths / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents) + "K";
}

}
