#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class RectTransform;
}

namespace Tutorial {

// What the two hands share: their size in screen pixels and the tap pulse.
class PointerMotion {
public:
    static constexpr float PulseScale = 1.5f;

    // The hand's width and height scaled by its canvas, read now so that a resized window counts.
    [[nodiscard]] static Engine::Vector2 ScaledOffset(const Engine::RectTransform& hand);
    // Stops the hand's tweens and sets its scale back to one.
    static void Stop(Engine::RectTransform& hand);
    // Scales up and back without end; real time, so that it runs while the game is frozen.
    static void Pulse(Engine::RectTransform& hand, float clickAnimationDuration, bool unscaled);
    // Moves the hand's pivot to a screen point in scaled time, then pulses in scaled time.
    static void MoveThenPulse(Engine::RectTransform& hand, Engine::Vector3 screenPoint, float seconds, float clickAnimationDuration);
};

}
