#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

struct PointerEvent {
    Vector2 position;
    Vector2 delta;
    int pointerId = 0;
};

// Pointer events sent to the top-most element under the pointer (and its ancestors, nearest first,
// for the events the element does not handle).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    [[nodiscard]] virtual bool HandlesPointerDown() const { return false; }
    [[nodiscard]] virtual bool HandlesClick() const { return true; }
};

}
