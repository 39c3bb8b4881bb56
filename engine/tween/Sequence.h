#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

// A tween made of other tweens and callbacks placed on one timeline (Tweens::CreateSequence). The tweens
// it takes are owned and driven by it; they must not have started. Its default ease is Linear, and
// the sequence cannot change once it has started.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline so far.
    Sequence Append(const Tween& tween);
    // At the same start as the tween added last.
    Sequence Join(const Tween& tween);
    // At a time from the start of the sequence.
    Sequence Insert(float atSeconds, const Tween& tween);
    Sequence AppendInterval(float seconds);
    Sequence AppendCallback(std::function<void()> callback);
    Sequence InsertCallback(float atSeconds, std::function<void()> callback);

    Sequence SetEase(Ease ease);
    Sequence SetDelay(float seconds);
    Sequence SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence SetUnscaledTime(bool unscaled = true);
    Sequence OnComplete(std::function<void()> callback);
    Sequence SetTarget(GameObject& object);
    Sequence SetTarget(Component& component);

private:
    explicit Sequence(std::shared_ptr<Detail::TweenNode> node);

    friend class Tweens;
};

}
