/*
 * Implements the sequence handle: timeline calls lock the weak node and forward to it, while the
 * settings reuse Tween's versions. Each call returns a copy of the handle, which refers to the
 * same node, so calls can be chained. If the node is gone, the call does nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenNode.h"

namespace Engine {

Sequence::Sequence(std::shared_ptr<Detail::TweenNode> node) : Tween(std::move(node)) {}

Sequence Sequence::Append(const Tween& tween)
{
    if (auto node = _node.lock()) {
        // A child whose node is gone arrives as null, which the node logs and refuses, leaving the
        // timeline unchanged.
        node->Append(tween._node.lock());
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween)
{
    if (auto node = _node.lock()) {
        node->Join(tween._node.lock());
    }
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween)
{
    if (auto node = _node.lock()) {
        node->Insert(atSeconds, tween._node.lock());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds)
{
    if (auto node = _node.lock()) {
        node->AppendInterval(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback)
{
    if (auto node = _node.lock()) {
        node->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    if (auto node = _node.lock()) {
        node->InsertCallback(atSeconds, std::move(callback));
    }
    return *this;
}

Sequence Sequence::SetEase(Ease ease)
{
    // The result of the base call is a plain Tween and is dropped; returning this handle instead
    // keeps Append and Join available further along the chain.
    Tween::SetEase(std::move(ease));
    return *this;
}

Sequence Sequence::SetDelay(float seconds)
{
    Tween::SetDelay(seconds);
    return *this;
}

Sequence Sequence::SetLoops(int loops, LoopType type)
{
    Tween::SetLoops(loops, type);
    return *this;
}

Sequence Sequence::SetUnscaledTime(bool unscaled)
{
    Tween::SetUnscaledTime(unscaled);
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> callback)
{
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence Sequence::SetTarget(GameObject& object)
{
    Tween::SetTarget(object);
    return *this;
}

Sequence Sequence::SetTarget(Component& component)
{
    Tween::SetTarget(component);
    return *this;
}

}
