/*
 * Follows one pointer at a time from press to release and sends its events to handlers chosen at
 * the press. ReadInput first moves or releases the press under way and then looks for a new one,
 * going through the same PointerDown, PointerMove and PointerUp that other code may call.
 * PointerDown raycasts and stores the press, drag and click targets; PointerMove may hand the
 * press to the drag target; PointerUp clears all three and raycasts again to decide on the click.
 * Targets are kept as handles and resolved in Send, since handlers may change the interface
 * between events.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTree.h"

#include <exception>
#include <ranges>

namespace Engine {
namespace {

// A touch's index can differ from its finger id, and can change as other fingers lift, so the
// press is followed by searching for the id.
std::optional<Touch> FindTouch(int fingerId)
{
    for (int index = 0; index < Input::TouchCount(); ++index) {
        const Touch touch = Input::GetTouch(index);
        if (touch.fingerId == fingerId) {
            return touch;
        }
    }
    return std::nullopt;
}

Graphic* HitGraphic(const UiNode& node, Vector2 point)
{
    if (!node.blocksRaycasts || (node.clip && !node.clip->Contains(point))) {
        return nullptr;
    }
    // The point is tested in the element's own space, so position and scale are already accounted
    // for. A zero scale has no inverse and counts as a miss.
    const auto local = node.placement.ToLocal(point);
    if (!local || !node.placement.rect.Contains(*local)) {
        return nullptr;
    }
    Graphic* hit = nullptr;
    node.object->ForEachComponent<Graphic>([&hit](Graphic& graphic) {
        if (hit == nullptr && graphic.raycastTarget && graphic.IsActiveAndEnabled()) {
            hit = &graphic;
        }
    });
    return hit;
}

}

EventSystem& EventSystem::Install(Runtime& runtime)
{
    if (EventSystem* existing = runtime.GetService<EventSystem>()) {
        return *existing;
    }
    auto system = std::make_shared<EventSystem>();
    // Taken before the pointer is moved into the runtime, which leaves the local one empty.
    EventSystem& result = *system;
    runtime.SetService<EventSystem>(std::move(system));
    (void)runtime.AddPhaseHandler(FramePhase::Input, [&runtime] {
        // Looked up on each run instead of captured, so the handler does nothing once the service
        // is gone and follows a replacement.
        if (EventSystem* current = runtime.GetService<EventSystem>()) {
            current->ReadInput();
        }
    });
    return result;
}

EventSystem* EventSystem::Current()
{
    return Runtime::HasCurrent() ? Runtime::Current().GetService<EventSystem>() : nullptr;
}

Graphic* EventSystem::Raycast(Vector2 screenPoint)
{
    // Game code may ask every frame; the lists keep their storage, and no element pointer stays in them.
    static std::vector<Canvas*> canvases;
    static std::vector<UiNode> nodes;
    Graphic* hit = nullptr;
    UiTree::Canvases(canvases);
    for (Canvas* canvas : std::views::reverse(canvases)) {
        UiTree::Collect(*canvas, nodes);
        for (const UiNode& node : std::views::reverse(nodes)) {
            hit = HitGraphic(node, screenPoint);
            if (hit != nullptr) {
                break;
            }
        }
        if (hit != nullptr) {
            break;
        }
    }
    canvases.clear();
    nodes.clear();
    return hit;
}

bool EventSystem::IsPointerOverUI()
{
    const Vector2 pointer = Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
    return Raycast(pointer) != nullptr;
}

bool EventSystem::IsPointerOverUI(int fingerId)
{
    const auto touch = FindTouch(fingerId);
    return touch && Raycast(touch->position) != nullptr;
}

void EventSystem::ReadInput()
{
    if (_pressed && !_pressFromInput) {
        return;
    }
    // A press still held ends the reading here. Once it is released, the code goes on, so that a
    // new press can start in the same frame.
    if (_pressed && !ReleasePressedPointer()) {
        return;
    }
    // Any finger that came down this frame, also one that did so in the frame the last press ended:
    // on a slow frame a quick second tap lands beside the first one's end.
    for (int index = 0; index < Input::TouchCount(); ++index) {
        const Touch touch = Input::GetTouch(index);
        if (touch.phase == TouchPhase::Began) {
            PointerDown(touch.fingerId, touch.position);
            // Set after the call, because PointerDown resets it to mark a press made by other
            // code.
            _pressFromInput = true;
            return;
        }
    }
    if (Input::TouchCount() == 0 && Input::GetMouseButtonDown(0)) {
        PointerDown(MousePointerId, Input::MousePosition());
        _pressFromInput = true;
    }
}

bool EventSystem::ReleasePressedPointer()
{
    if (_pointerId == MousePointerId) {
        const Vector2 position = Input::MousePosition();
        if (Input::GetMouseButton(0)) {
            PointerMove(_pointerId, position);
            return false;
        }
        PointerUp(_pointerId, position);
        return true;
    }
    const auto touch = FindTouch(_pointerId);
    if (!touch) {
        // The finger vanished without an end phase, so its last known position is used and the
        // press is canceled: no click follows.
        PointerUp(_pointerId, _lastPosition, true);
    } else if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
        PointerUp(_pointerId, touch->position, touch->phase == TouchPhase::Canceled);
    } else {
        PointerMove(_pointerId, touch->position);
        return false;
    }
    return true;
}

// Climbs from the hit graphic to the root and takes the first enabled component whose given
// Handles function returns true. The press, drag and click targets can therefore be three
// different components on different ancestors.
Handle<Component> EventSystem::FindHandler(const Graphic* hit, bool (PointerHandler::*handles)() const)
{
    if (hit == nullptr) {
        return nullptr;
    }
    for (const GameObject* object = &hit->Object(); object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
            if (handler != nullptr && component->IsActiveAndEnabled() && (handler->*handles)()) {
                return component.get();
            }
        }
    }
    return nullptr;
}

void EventSystem::Send(const Handle<Component>& target, const std::function<void(PointerHandler&)>& send) const
{
    // The target is resolved at the moment of sending, so one that no longer exists or was
    // disabled since the press hears nothing.
    Component* component = target.Get();
    if (component == nullptr || !component->IsActiveAndEnabled()) {
        return;
    }
    auto* handler = dynamic_cast<PointerHandler*>(component);
    if (handler == nullptr) {
        return;
    }
    // A standard exception from a handler is logged and goes no further, so the caller still
    // finishes its own steps, such as the click after OnPointerUp.
    try {
        send(*handler);
    } catch (const std::exception& exception) {
        Log::Error(std::string("Unhandled error in a pointer handler of \"") + component->Object().Name() +
                   "\": " + exception.what());
    }
}

void EventSystem::PointerDown(int pointerId, Vector2 position)
{
    // There is one set of targets, so a press under way is canceled, and its handler released,
    // before they are overwritten.
    if (_pressed) {
        PointerUp(_pointerId, _lastPosition, true);
    }
    // The frame's layout comes with the drawing, later in the frame; a press may come before it is built.
    LayoutRebuilder::RebuildAll();
    const Graphic* hit = Raycast(position);
    // The whole press is recorded before OnPointerDown is sent, so a handler that asks IsPressing
    // or PointerPosition gets the new press.
    _pressed = true;
    _pressFromInput = false;
    _dragging = false;
    _pointerId = pointerId;
    _pressPosition = position;
    _lastPosition = position;
    _pressTarget = FindHandler(hit, &PointerHandler::HandlesPointerDown);
    _dragTarget = FindHandler(hit, &PointerHandler::HandlesDrag);
    _clickTarget = FindHandler(hit, &PointerHandler::HandlesClick);
    const PointerEvent event{position, {}, pointerId};
    Send(_pressTarget, [&event](PointerHandler& handler) { handler.OnPointerDown(event); });
}

void EventSystem::PointerMove(int pointerId, Vector2 position)
{
    if (!_pressed || pointerId != _pointerId || position == _lastPosition) {
        return;
    }
    const PointerEvent event{position, position - _lastPosition, pointerId};
    // Updated below the threshold too, so the first drag carries the last step and not the whole
    // way from the press.
    _lastPosition = position;
    if (!_dragging) {
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 =
        // 100, which is not below 100, so the drag begins. Without a drag target the press stays a
        // possible click however far the pointer goes.
        if (_dragTarget == nullptr || (position - _pressPosition).SqrMagnitude() < dragThreshold * dragThreshold) {
            return;
        }
        _dragging = true;
        // A drag taken by another handler (a list scrolling under a button) ends the press and its click.
        if (!(_clickTarget == _dragTarget)) {
            _clickTarget.Reset();
        }
        if (!(_pressTarget == _dragTarget)) {
            if (_pressTarget != nullptr) {
                Send(_pressTarget, [&event](PointerHandler& handler) { handler.OnPointerUp(event); });
            }
            // The drag's handler takes the press over from where it began, and hears its release.
            const PointerEvent press{_pressPosition, {}, pointerId};
            _pressTarget = _dragTarget;
            Send(_pressTarget, [&press](PointerHandler& handler) { handler.OnPointerDown(press); });
        }
    }
    Send(_dragTarget, [&event](PointerHandler& handler) { handler.OnDrag(event); });
}

void EventSystem::PointerUp(int pointerId, Vector2 position, bool canceled)
{
    if (!_pressed || pointerId != _pointerId) {
        return;
    }
    _pressed = false;
    _dragging = false;
    const PointerEvent event{position, position - _lastPosition, pointerId};
    // The targets are copied and the members reset before anything is sent. A handler that calls
    // back into the event system finds no press under way and can start a new one without this
    // release wiping it.
    const Handle<Component> pressTarget = _pressTarget;
    const Handle<Component> clickTarget = _clickTarget;
    _pressTarget.Reset();
    _dragTarget.Reset();
    _clickTarget.Reset();
    Send(pressTarget, [&event](PointerHandler& handler) { handler.OnPointerUp(event); });
    if (canceled || clickTarget == nullptr) {
        return;
    }
    // OnPointerUp may have changed the interface, and the raycast below needs its current layout.
    LayoutRebuilder::RebuildAll();
    // Handlers are compared, not graphics: pressing a button's label and releasing over its
    // background still clicks when both lead up to the same handler.
    if (clickTarget == FindHandler(Raycast(position), &PointerHandler::HandlesClick)) {
        Send(clickTarget, [&event](PointerHandler& handler) { handler.OnPointerClick(event); });
    }
}

}
