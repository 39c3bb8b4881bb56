#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class ColorTarget;
class Component;
class GameObject;
class Runtime;
class Transform;

namespace Detail {
class TweenNode;
class TweenProperty;
struct TweenCounters;
}

// The tween manager of the current runtime, made on first use, and the helpers that start tweens.
// Tweens advance once per frame in the Update phase. Each tween is keyed by the object it animates:
// it is killed, without its callbacks, when that object (or the animated component) is destroyed; a
// sequence is killed as a whole when any tween in it loses its target. Kill finds tweens by the object,
// its transform or any of its components. Tweens ease with OutQuad unless told otherwise; sequences,
// punches and shakes are Linear.
class Tweens {
public:
    explicit Tweens(Runtime& runtime);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    [[nodiscard]] static Tweens& Instance();

    // Expected peak of live tweens and sequences; going beyond grows the capacity with a warning.
    static void SetCapacity(int tweens, int sequences);

    // World position to end.
    static Tween Move(Transform& transform, Vector3 end, float duration);
    // Local position to end.
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    // Local scale to end (per axis, or the same on all three).
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    // World rotation about z to endDegrees, taken literally: from 0 to 360 is one full turn.
    static Tween Rotate(Transform& transform, float endDegrees, float duration);
    // Local rotation about z to endDegrees.
    static Tween LocalRotate(Transform& transform, float endDegrees, float duration);
    // Alpha of a colour target (a component) to alpha; red, green and blue are left as they are.
    static Tween Fade(ColorTarget& target, float alpha, float duration);
    // Whole colour of a colour target (a component) to end.
    static Tween ColorTo(ColorTarget& target, Color end, float duration);
    // Any value through a getter and a setter; give it a target with SetTarget when the setter reaches an object.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

    // Punches swing from the start value towards start + punch and back, dying away to exactly the start.
    // vibrato: swings per second; elasticity 0..1: how far a swing goes back past the start.
    static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchRotation(Transform& transform, float punchDegrees, float duration, int vibrato = 10, float elasticity = 1.0f);

    // Shakes jump between random points around the start value, up to strength per axis, and end
    // exactly on the start. vibrato: points per second; randomness: degrees (0..180) of turn between
    // points, 0 going straight back and forth; fadeOut shrinks the shake towards the end.
    static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, float strengthDegrees, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // An empty sequence, started at the next update like any tween.
    static Sequence CreateSequence();

    // Kills every tween and sequence that animates the object (a sequence as a whole, when any tween
    // in it does); returns how many were ended.
    static int Kill(const GameObject& target, bool complete = false);
    static int Kill(const Component& target, bool complete = false);
    static int Kill(const Transform& target, bool complete = false);

private:
    // Registers a new tween on the object (or component) with the property and the ease.
    static Tween Animate(GameObject* object, Component* component, float duration,
                         std::unique_ptr<Detail::TweenProperty> property, Ease ease);
    std::shared_ptr<Detail::TweenNode> Register(std::shared_ptr<Detail::TweenNode> node);
    void Update();
    void GrowIfNeeded();
    int KillAnimating(const GameObject& target, bool complete);

    Runtime& _runtime;
    int _phaseHandler = 0;
    std::shared_ptr<Detail::TweenCounters> _counters;
    std::vector<std::shared_ptr<Detail::TweenNode>> _active;
    int _tweenCapacity = 200;
    int _sequenceCapacity = 50;
};

}
