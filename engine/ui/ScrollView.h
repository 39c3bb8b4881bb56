#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"

#include <optional>

namespace Engine {

class RectTransform;

// A vertically scrolling list: dragging moves the content, which is kept inside the viewport (its top
// no lower than the viewport's top and, when it is taller, its bottom no higher than the viewport's
// bottom); released, it glides on and slows down. Everything below it is clipped to the viewport.
// Presses on the buttons of the list still click them unless a drag begins. The mouse wheel over the
// viewport scrolls it too.
class ScrollView : public Component, public PointerHandler {
public:
    Handle<RectTransform> content;
    // The visible window; this object's own rect when unset.
    Handle<RectTransform> viewport;
    bool vertical = true;
    bool inertia = true;
    // The share of the gliding speed kept after one second.
    float decelerationRate = 0.135f;
    // How far one wheel notch over the viewport scrolls, as a share of the viewport's height.
    float wheelStep = 0.2f;

    // Screen pixels per second, upwards positive.
    [[nodiscard]] float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0.0f; }
    // Moves the content back inside the viewport; true when it had to move.
    bool ClampContent();
    [[nodiscard]] std::optional<Rect> ViewportScreenRect() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    [[nodiscard]] bool HandlesPointerDown() const override { return true; }
    [[nodiscard]] bool HandlesDrag() const override { return true; }
    [[nodiscard]] bool HandlesClick() const override { return false; }

protected:
    void LateUpdate() override;

private:
    [[nodiscard]] RectTransform* Viewport() const;
    // Turns the wheel over the viewport into gliding (or, without inertia, a step).
    void ApplyWheel(RectTransform& moved);

    bool _dragging = false;
    float _pointerStartY = 0.0f;
    float _contentStartY = 0.0f;
    float _lastContentY = 0.0f;
    float _velocity = 0.0f;
};

}
