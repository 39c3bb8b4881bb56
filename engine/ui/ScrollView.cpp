/*
 * Scrolls by moving the content's pivot in screen pixels. A press records the starting heights,
 * drags place the content relative to them, and LateUpdate turns the movement it sees into a speed
 * that carries on after release. While _dragging is set, LateUpdate only measures: it returns
 * before the wheel, the glide and the clamp, which OnDrag runs itself.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Below this speed, in pixels per second, gliding stops.
constexpr float RestingSpeed = 1.0f;
// How fast the measured speed follows the finger while dragging, per second.
constexpr float VelocityResponse = 10.0f;

void MoveVertically(RectTransform& rect, float screenY)
{
    const Vector3 position = rect.Position();
    rect.SetPosition({position.x, screenY, position.z});
}

}

RectTransform* ScrollView::Viewport() const
{
    if (RectTransform* own = viewport.Get()) {
        return own;
    }
    return GetComponent<RectTransform>();
}

std::optional<Rect> ScrollView::ViewportScreenRect() const
{
    const RectTransform* rect = Viewport();
    if (rect == nullptr) {
        return std::nullopt;
    }
    const auto placement = rect->Placement();
    if (!placement) {
        return std::nullopt;
    }
    return placement->ScreenRect();
}

// The top edge decides first, so content shorter than the viewport hangs from its top. With a
// viewport from 100 to 500, content from 50 to 350 moves up 150, while content from 120 to 720
// moves down 20.
bool ScrollView::ClampContent()
{
    RectTransform* moved = content.Get();
    const auto view = ViewportScreenRect();
    if (moved == nullptr || !view) {
        return false;
    }
    const auto placement = moved->Placement();
    if (!placement) {
        return false;
    }
    const Rect area = placement->ScreenRect();
    const float contentTop = area.y + area.height;
    const float viewTop = view->y + view->height;
    float shift = 0.0f;
    if (area.height <= view->height || contentTop < viewTop) {
        shift = viewTop - contentTop;
    } else if (area.y > view->y) {
        shift = view->y - area.y;
    }
    // Rounding leftovers must not count as a move, because LateUpdate stops the glide on true.
    if (std::abs(shift) < 0.001f) {
        return false;
    }
    MoveVertically(*moved, moved->Position().y + shift);
    return true;
}

void ScrollView::OnPointerDown(const PointerEvent& event)
{
    _velocity = 0.0f;
    _dragging = false;
    if (RectTransform* moved = content.Get()) {
        _pointerStartY = event.position.y;
        _contentStartY = moved->Position().y;
        _lastContentY = _contentStartY;
    }
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    RectTransform* moved = content.Get();
    if (!vertical || moved == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    _dragging = true;
    // Measured from the press, so after a pull past an edge the content moves again only once the
    // pointer is back where it stuck.
    MoveVertically(*moved, _contentStartY + (event.position.y - _pointerStartY));
    ClampContent();
}

void ScrollView::OnPointerUp(const PointerEvent&)
{
    _dragging = false;
    if (!inertia) {
        _velocity = 0.0f;
    }
}

void ScrollView::ApplyWheel(RectTransform& moved)
{
    const float notches = Input::MouseScrollDelta();
    if (notches == 0.0f || !vertical || !IsActiveAndEnabled()) {
        return;
    }
    const auto view = ViewportScreenRect();
    if (!view || !view->Contains(Input::MousePosition())) {
        return;
    }
    // Turning the wheel away from the user shows what lies above, so the content moves down.
    const float distance = -notches * wheelStep * view->height;
    if (!inertia) {
        MoveVertically(moved, moved.Position().y + distance);
        return;
    }
    // Gliding covers speed / ln(1 / decelerationRate) in all, so this speed glides the distance.
    const float rate = std::clamp(decelerationRate, 0.001f, 0.999f);
    // With the defaults, one notch over a viewport 500 pixels high asks for 100 pixels, which
    // needs about 200 pixels per second. Adding lets further notches build on the glide.
    _velocity += distance * std::log(1.0f / rate);
}

void ScrollView::LateUpdate()
{
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    const float deltaTime = Time::UnscaledDeltaTime();
    if (_dragging) {
        const float y = moved->Position().y;
        if (deltaTime > 0.0f && inertia) {
            const float measured = (y - _lastContentY) / deltaTime;
            // Eases towards the measured speed, by 16 percent in a frame of 0.016 seconds; the cap
            // keeps frames longer than 0.1 seconds from overshooting it.
            _velocity += (measured - _velocity) * std::min(deltaTime * VelocityResponse, 1.0f);
        }
        _lastContentY = y;
        return;
    }
    ApplyWheel(*moved);
    if (_velocity != 0.0f && deltaTime > 0.0f) {
        // The power makes the slowdown independent of frame length: two steps of half a second
        // keep about 0.367 each, together 0.135.
        _velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), deltaTime);
        if (std::abs(_velocity) < RestingSpeed) {
            _velocity = 0.0f;
        }
        MoveVertically(*moved, moved->Position().y + _velocity * deltaTime);
    }
    if (ClampContent()) {
        _velocity = 0.0f;
    }
}

}
