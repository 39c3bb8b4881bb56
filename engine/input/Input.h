#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The pointer state of the current frame. Positions are screen pixels with the origin at the
// bottom-left corner. The platform backend (or a test) feeds it once per frame, before the
// frame's updates.
class Input {
public:
    [[nodiscard]] static int TouchCount();
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static Vector2 MousePosition();
    // Buttons: 0 left, 1 right, 2 middle.
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    // Wheel notches turned this frame, away from the user positive.
    [[nodiscard]] static float MouseScrollDelta();

    // Backend side: start a frame (drops ended touches, clears the per-frame edges), then report events.
    static void BeginFrame();
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId, Vector2 position);
    // Every live touch reads Canceled this frame and is dropped at the next one (the app lost focus).
    static void CancelTouches();
    static void MouseMove(Vector2 position);
    static void MouseButton(int button, bool down);
    static void MouseWheel(float notches);
    static void Reset();
};

}
