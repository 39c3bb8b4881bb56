#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

struct PointerEvent {
    Vector2 position;
    Vector2 delta;
    int pointerId = 0;
};

// Pointer events of the event system. A press goes to the nearest handler, from the top-most element
// under the pointer up through its ancestors, that handles down; drags go to the nearest that handles
// drag; the click to the nearest that handles clicks, when the release is over that same handler.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) { }
    virtual void OnDrag(const PointerEvent&) { }
    virtual void OnPointerUp(const PointerEvent&) { }
    virtual void OnPointerClick(const PointerEvent&) { }
    [[nodiscard]] virtual bool HandlesPointerDown() const { return false; }
    [[nodiscard]] virtual bool HandlesClick() const { return true; }
    // A handler that takes presses takes the drags that follow unless it says otherwise; one that lets
    // drags pass (a button inside a scrolling list) loses its press, and the click, once a drag begins.
    [[nodiscard]] virtual bool HandlesDrag() const { return HandlesPointerDown(); }
};

}
