#pragma once

#include "engine/async/Wait.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class Component;
class GameObject;

namespace Detail {
class TweenNode;
}

// A weak handle to a running tween, made by the Tweens helpers. Once the tween has ended (completed,
// killed, or its target destroyed) every call is a harmless no-op, so handles may be kept freely.
// Tweens start on their own at the next update and use scaled time unless told otherwise.
class Tween {
public:
    enum class LoopType { Restart, Yoyo };

    Tween() = default;

    // Settings chain: Tweens::Scale(t, 1.4f, 0.3f).SetEase(Ease::OutQuad).SetDelay(0.1f).
    Tween SetEase(Ease ease);
    // Seconds before the tween starts; its start value is read when the delay is over.
    Tween SetDelay(float seconds);
    // Plays the tween loops times (a negative count repeats without end); Yoyo plays every other pass backwards.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of scaled time, so that the tween runs while the time scale is 0. A tween in a
    // sequence follows its sequence's clock.
    Tween SetUnscaledTime(bool unscaled = true);
    // Runs when the tween reaches its end or is killed with complete; never when killed without it.
    Tween OnComplete(std::function<void()> callback);
    // Ties the tween to an object: it is killed with it and found by Tweens::Kill. The helpers that take
    // a transform or colour target do this themselves.
    Tween SetTarget(GameObject& object);
    Tween SetTarget(Component& component);

    // True until the tween has ended.
    [[nodiscard]] bool IsActive() const;
    // Ends the tween; with complete it first jumps to its end state (an endless loop to the end of the
    // pass under way) and runs its completion callback. A tween inside a sequence is controlled by it.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // A wait for routines and tasks that resolves once the tween has completed or been killed.
    [[nodiscard]] Wait AwaitCompletion() const;

protected:
    explicit Tween(std::shared_ptr<Detail::TweenNode> node);

    std::weak_ptr<Detail::TweenNode> _node;

    friend class Tweens;
    friend class Sequence;
};

}
