#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

#include <functional>

namespace Engine {

class Component;
class Graphic;
class PointerHandler;
class Runtime;

// Turns the pointer into pointer events on the interface. The pointer is the first touch, or the left
// mouse button when no finger is down. Each frame, in the input phase, it reads the input state; tests
// and tools may also drive it through PointerDown, PointerMove and PointerUp.
// Hits go to the top-most raycast-target graphic under the pointer: the highest canvas first, then the
// last drawn. Inactive objects, disabled graphics, graphics under a canvas group that does not block
// raycasts, and points outside a scroll viewport above the graphic are never hit.
class EventSystem {
public:
    // Mouse presses carry this pointer id; touches carry their finger id.
    static constexpr int MousePointerId = -1;

    // The runtime's event system, created (with its input-phase handler) on first use.
    static EventSystem& Install(Runtime& runtime);
    // Nothing while none is installed in the current runtime.
    [[nodiscard]] static EventSystem* Current();

    // The top-most graphic a press at the point would hit.
    [[nodiscard]] static Graphic* Raycast(Vector2 screenPoint);
    // Whether the pointer (the first touch, else the mouse) is over an element that takes hits.
    [[nodiscard]] static bool IsPointerOverUI();
    // Whether the touch with the finger id is over such an element; false when no such touch is down.
    [[nodiscard]] static bool IsPointerOverUI(int fingerId);

    // Pixels the pointer must travel from the press before drags are sent.
    float dragThreshold = 10.0f;

    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    // A canceled press (the app lost focus) ends without a click.
    void PointerUp(int pointerId, Vector2 position, bool canceled = false);
    [[nodiscard]] bool IsPressed() const { return _pressed; }
    // Whether the pointer is down and its release over the component would click it.
    [[nodiscard]] bool IsPressing(const Component& component) const { return _pressed && _clickTarget.Get() == &component; }
    // Where the pointer of the press under way was last seen.
    [[nodiscard]] Vector2 PointerPosition() const { return _lastPosition; }

private:
    void ReadInput();
    // Moves the pressed pointer on, or releases it; true once it is released.
    bool ReleasePressedPointer();
    void Send(const Handle<Component>& target, const std::function<void(PointerHandler&)>& send) const;
    [[nodiscard]] static Handle<Component> FindHandler(const Graphic* hit, bool (PointerHandler::*handles)() const);

    bool _pressed = false;
    // Presses made through the entry points are left alone by the input reading.
    bool _pressFromInput = false;
    bool _dragging = false;
    int _pointerId = 0;
    Vector2 _pressPosition;
    Vector2 _lastPosition;
    Handle<Component> _pressTarget;
    Handle<Component> _dragTarget;
    // Reset when a drag taken by another handler rules the click out.
    Handle<Component> _clickTarget;
};

}
