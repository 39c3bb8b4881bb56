/*
 * Turns the backend's touch and mouse events into a picture of the current frame that game code
 * can poll. The event methods write one shared InputState and the query methods read it, with no
 * lock between them. BeginFrame has to come before a frame's events, since it removes finished
 * touches and clears the one-frame values that those events then set. A press and release inside
 * one frame are spread over two, so that polling code sees both.
 */
#include "engine/input/Input.h"

#include "engine/log/Log.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
namespace {

constexpr int MouseButtonCount = 3;

// frameStart is where the touch stood when the frame began, and moves are measured from it.
// endPosition has meaning only while endPending is set.
struct TouchState {
    Touch touch;
    Vector2 frameStart;
    // A touch that goes down and up within one frame still shows Began first; its end waits a frame.
    bool endPending = false;
    Vector2 endPosition;
};

// held is the lasting state, while down and up are true just for the frame of the change.
// upPending marks a release that came in the frame of its press.
struct MouseButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
    bool upPending = false;
};

struct InputState {
    std::vector<TouchState> touches;
    Vector2 mousePosition;
    std::array<MouseButtonState, MouseButtonCount> buttons;
    float scroll = 0.0f;
};

InputState& State()
{
    static InputState state;
    return state;
}

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// The pointer goes into the touches vector, so it must not be kept across a call that adds or
// erases touches. A touch with a waiting end counts as gone, so later moves cannot change it.
TouchState* FindLive(int fingerId)
{
    for (auto& state : State().touches) {
        if (state.touch.fingerId == fingerId && !IsOver(state.touch.phase) && !state.endPending) {
            return &state;
        }
    }
    return nullptr;
}

MouseButtonState* Button(int button)
{
    if (button < 0 || button >= MouseButtonCount) {
        return nullptr;
    }
    return &State().buttons[static_cast<std::size_t>(button)];
}

}

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index)
{
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(touches.size()) + " touches)");
        return Touch{.fingerId = -1, .position = {}, .deltaPosition = {}, .phase = TouchPhase::Canceled};
    }
    return touches[static_cast<std::size_t>(index)].touch;
}

Vector2 Input::MousePosition() { return State().mousePosition; }

bool Input::GetMouseButton(int button)
{
    const auto* state = Button(button);
    return state != nullptr && state->held;
}

bool Input::GetMouseButtonDown(int button)
{
    const auto* state = Button(button);
    return state != nullptr && state->down;
}

bool Input::GetMouseButtonUp(int button)
{
    const auto* state = Button(button);
    return state != nullptr && state->up;
}

float Input::MouseScrollDelta() { return State().scroll; }

void Input::BeginFrame()
{
    auto& touches = State().touches;
    // Touches that were over have been readable since their last event. Erasing must come first:
    // after the loop it would also drop a waiting end that had just become Ended.
    std::erase_if(touches, [](const TouchState& state) { return IsOver(state.touch.phase); });
    for (auto& state : touches) {
        // Down at (10, 10) and up at (14, 10) in one frame reads as Began at (10, 10), then here
        // as Ended at (14, 10) with a delta of (4, 0).
        if (state.endPending) {
            state.touch.deltaPosition = state.endPosition - state.touch.position;
            state.touch.position = state.endPosition;
            state.touch.phase = TouchPhase::Ended;
            state.endPending = false;
        } else {
            state.touch.deltaPosition = {};
            state.touch.phase = TouchPhase::Stationary;
        }
        state.frameStart = state.touch.position;
    }

    State().scroll = 0.0f;
    for (auto& button : State().buttons) {
        button.down = false;
        button.up = false;
        if (button.upPending) {
            button.held = false;
            button.up = true;
            button.upPending = false;
        }
    }
}

void Input::TouchDown(int fingerId, Vector2 position)
{
    auto& touches = State().touches;
    // A finger id coming down again replaces its old touch, whose up was lost.
    std::erase_if(touches, [fingerId](const TouchState& state) { return state.touch.fingerId == fingerId; });
    TouchState state;
    state.touch = Touch{.fingerId = fingerId, .position = position, .deltaPosition = {}, .phase = TouchPhase::Began};
    state.frameStart = position;
    touches.push_back(state);
}

void Input::TouchMove(int fingerId, Vector2 position)
{
    auto* state = FindLive(fingerId);
    if (state == nullptr) {
        return;
    }
    state->touch.position = position;
    if (state->touch.phase == TouchPhase::Began) {
        return;
    }
    // Measured from the frame's start, so several moves add up: from (10, 10) through (12, 10) to
    // (15, 10) the delta is (5, 0), not (3, 0).
    state->touch.deltaPosition = position - state->frameStart;
    state->touch.phase = position == state->frameStart ? TouchPhase::Stationary : TouchPhase::Moved;
}

void Input::TouchUp(int fingerId, Vector2 position)
{
    auto* state = FindLive(fingerId);
    if (state == nullptr) {
        return;
    }
    if (state->touch.phase == TouchPhase::Began) {
        state->endPending = true;
        state->endPosition = position;
        return;
    }
    state->touch.deltaPosition = position - state->frameStart;
    state->touch.position = position;
    state->touch.phase = TouchPhase::Ended;
}

void Input::CancelTouches()
{
    for (auto& state : State().touches) {
        if (!IsOver(state.touch.phase)) {
            state.touch.phase = TouchPhase::Canceled;
            state.endPending = false;
        }
    }
}

void Input::MouseMove(Vector2 position) { State().mousePosition = position; }

void Input::MouseButton(int button, bool down)
{
    auto* state = Button(button);
    if (state == nullptr) {
        return;
    }
    if (down) {
        if (!state->held) {
            state->held = true;
            state->down = true;
        }
        return;
    }
    if (!state->held || state->upPending) {
        return;
    }
    // Press and release in one frame: held and down stay readable until BeginFrame turns this into
    // the up edge.
    if (state->down) {
        state->upPending = true;
        return;
    }
    state->held = false;
    state->up = true;
}

void Input::MouseWheel(float notches) { State().scroll += notches; }

void Input::Reset() { State() = InputState{}; }

}
