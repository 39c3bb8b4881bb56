/*
 * Forwards settings and control calls to the tween node behind a weak handle. Each call locks the
 * node for its own duration, so a handle does not keep a tween alive, and a default or expired
 * handle does nothing. The setters return a copy of the handle for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenNode.h"

namespace Engine {

Tween::Tween(std::shared_ptr<Detail::TweenNode> node) : _node(std::move(node)) {}

Tween Tween::SetEase(Ease ease)
{
    if (auto node = _node.lock()) {
        node->SetEase(std::move(ease));
    }
    return *this;
}

Tween Tween::SetDelay(float seconds)
{
    if (auto node = _node.lock()) {
        node->SetDelay(seconds);
    }
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type)
{
    if (auto node = _node.lock()) {
        node->SetLoops(loops, type);
    }
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled)
{
    if (auto node = _node.lock()) {
        node->SetUnscaled(unscaled);
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback)
{
    if (auto node = _node.lock()) {
        node->SetOnComplete(std::move(callback));
    }
    return *this;
}

Tween Tween::SetTarget(GameObject& object)
{
    if (auto node = _node.lock()) {
        node->SetTarget(object);
    }
    return *this;
}

Tween Tween::SetTarget(Component& component)
{
    if (auto node = _node.lock()) {
        node->SetTarget(component);
    }
    return *this;
}

bool Tween::IsActive() const
{
    auto node = _node.lock();
    // A node may outlive its tween's end, so a successful lock is not enough.
    return node && !node->IsEnded();
}

void Tween::Kill(bool complete)
{
    if (auto node = _node.lock()) {
        node->Kill(complete);
    }
}

Wait Tween::AwaitCompletion() const
{
    // The weak pointer is captured instead of this, so the wait stays valid after the handle is
    // gone and does not extend the node's life. An empty handle counts as completed.
    return WaitUntil([node = _node] {
        auto locked = node.lock();
        return !locked || locked->IsEnded();
    });
}

}
