/*
 * Turns pointer input into purchase requests in two ways that must not overlap. A press starts the
 * hold, Update raises a request each time the hold says one is due, and a plain tap raises its
 * request through the button's own click. The frame number noted at release connects the two, so
 * that the click which follows a repeated hold is dropped.
 */
#include "game/ui/UpgradeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void UpgradeButton::Start()
{
    if (Engine::Button* target = button.Get()) {
        _clickSubscription = target->onClick.AddListener([this] { OnClicked(); });
    }
}

void UpgradeButton::OnDestroy()
{
    if (Engine::Button* target = button.Get(); target != nullptr && _clickSubscription != 0) {
        target->onClick.RemoveListener(_clickSubscription);
    }
    OnUpgradeRequested.Clear();
}

bool UpgradeButton::CanBuy() const
{
    const Engine::Button* target = button.Get();
    return target != nullptr && target->IsInteractable();
}

bool UpgradeButton::PointerStillOver() const
{
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    const auto* rect = GetComponent<Engine::RectTransform>();
    return events != nullptr && events->IsPressed() && rect != nullptr && rect->ContainsScreenPoint(events->PointerPosition());
}

void UpgradeButton::OnPointerDown(const Engine::PointerEvent&)
{
    if (CanBuy()) {
        hold.Begin();
    }
}

void UpgradeButton::OnPointerUp(const Engine::PointerEvent&)
{
    // HasRepeated is read before End closes the hold. After a repeated hold released in frame 120,
    // OnClicked drops a click in frame 120 but accepts one in frame 121.
    _holdReleaseFrame = hold.HasRepeated() ? Engine::Time::FrameCount() : -1;
    hold.End();
}

void UpgradeButton::Update()
{
    if (!hold.IsHolding()) {
        return;
    }
    // Tested before the hold advances, so a frame in which the button was disabled or the pointer
    // left it raises no request.
    if (!CanBuy() || !PointerStillOver()) {
        hold.End();
        return;
    }
    if (hold.Advance(Engine::Time::DeltaTime())) {
        OnUpgradeRequested.Raise();
    }
}

void UpgradeButton::OnClicked()
{
    // The release of a hold that has bought is the end of the hold, not one more purchase.
    if (_holdReleaseFrame == Engine::Time::FrameCount()) {
        _holdReleaseFrame = -1;
        return;
    }
    OnUpgradeRequested.Raise();
}

}
