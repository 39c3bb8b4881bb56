/*
 * Starts tweens and drives them once a frame. Each animation helper wraps a getter and setter in a
 * TweenProperty and hands it to Animate, which builds a node, adds it to _active and returns a
 * handle to that same node. Update advances the top-level nodes in _active, then drops those that
 * have ended or joined a sequence; a kill ends nodes but leaves the list as it is. Callbacks may
 * add tweens while the list is being walked, so both walks go by index up to a count taken
 * beforehand.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/PunchCurve.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenProperty.h"
#include "engine/render/ColorTarget.h"

#include <string>

namespace Engine {

using Detail::OffsetProperty;
using Detail::TweenNode;
using Detail::ValueProperty;

namespace {

// A property of the transform through its accessors; the lambdas hold only the transform, which the
// tween's target (its object) keeps valid.
template <class T, T (Transform::*Get)() const, void (Transform::*Set)(T)>
std::unique_ptr<Detail::TweenProperty> TransformValue(Transform& transform, T end)
{
    Transform* target = &transform;
    // The end value is fixed here, but the getter first runs when the tween begins, so a move made
    // between this call and that moment becomes part of the start value.
    return std::make_unique<ValueProperty<T>>([target] { return (target->*Get)(); },
                                              [target](T value) { (target->*Set)(value); }, end);
}

// Each step writes the captured start plus offset(progress), not the current value plus an offset,
// so steps do not add up. The tween finishes on its start value only if the offset is zero at
// progress 1.
template <class T, T (Transform::*Get)() const, void (Transform::*Set)(T)>
std::unique_ptr<Detail::TweenProperty> TransformOffset(Transform& transform, std::function<T(float)> offset)
{
    Transform* target = &transform;
    return std::make_unique<OffsetProperty<T>>([target] { return (target->*Get)(); },
                                               [target](T value) { (target->*Set)(value); }, std::move(offset));
}

// Colour targets are components in practice; anything else has no lifetime a tween could follow.
Component* ColorTargetComponent(ColorTarget& target)
{
    // The cast looks at the object's real type, so it succeeds when the same object is also a
    // Component and gives null otherwise.
    auto* component = dynamic_cast<Component*>(&target);
    if (component == nullptr) {
        Log::Error("A colour tween needs a colour target that is a component; nothing is animated.");
    }
    return component;
}

}

Tweens::Tweens(Runtime& runtime) : _runtime(runtime), _counters(std::make_shared<Detail::TweenCounters>())
{
    // The default capacities are already set when the body runs, so this reserves 200 + 50 = 250
    // slots.
    _active.reserve(static_cast<std::size_t>(_tweenCapacity + _sequenceCapacity));
    _phaseHandler = _runtime.AddPhaseHandler(FramePhase::Update, [this] { Update(); });
}

// The handler captured this, so it must be removed before the manager's memory goes away.
Tweens::~Tweens() { _runtime.RemovePhaseHandler(_phaseHandler); }

// Looks the manager up in the current runtime on each call instead of keeping a static pointer, so
// another runtime gets its own manager. The new one is stored as a service before it is returned,
// which lets the next call find it.
Tweens& Tweens::Instance()
{
    auto& runtime = Runtime::Current();
    if (auto* existing = runtime.GetService<Tweens>()) {
        return *existing;
    }
    auto created = std::make_shared<Tweens>(runtime);
    runtime.SetService<Tweens>(created);
    return *created;
}

void Tweens::SetCapacity(int tweens, int sequences)
{
    // Checked before Instance() so that a rejected call does not create a manager. A capacity of
    // zero would also keep the doubling in GrowIfNeeded from ever ending.
    if (tweens < 1 || sequences < 1) {
        Log::Error("Tween capacity must be at least 1 tween and 1 sequence; it stays as it was.");
        return;
    }
    auto& manager = Instance();
    manager._tweenCapacity = tweens;
    manager._sequenceCapacity = sequences;
    manager._active.reserve(static_cast<std::size_t>(tweens + sequences));
    // The new capacity may be below the live count. With 300 live tweens and a request for 100,
    // this doubles 100 to 200 and then 400.
    manager.GrowIfNeeded();
}

// Compares the shared counters, not the size of _active, with the two capacities; a count equal to
// its capacity still fits. At 201 tweens and 10 sequences, 200 becomes 400, 50 stays, and 450
// slots are reserved.
void Tweens::GrowIfNeeded()
{
    if (_counters->tweens <= _tweenCapacity && _counters->sequences <= _sequenceCapacity) {
        return;
    }
    while (_counters->tweens > _tweenCapacity) {
        _tweenCapacity *= 2;
    }
    while (_counters->sequences > _sequenceCapacity) {
        _sequenceCapacity *= 2;
    }
    _active.reserve(static_cast<std::size_t>(_tweenCapacity + _sequenceCapacity));
    Log::Warning("Tween capacity exceeded; raised to " + std::to_string(_tweenCapacity) + " tweens and " +
                 std::to_string(_sequenceCapacity) + " sequences. Set a higher capacity at start-up.");
}

std::shared_ptr<TweenNode> Tweens::Register(std::shared_ptr<TweenNode> node)
{
    // Stores a copy of the pointer, so the list and the returned handle share ownership of the
    // node.
    _active.push_back(node);
    GrowIfNeeded();
    return node;
}

// A component takes precedence over an object when both are given. With neither, the node has no
// target whose lifetime ends it. The node is fully set up before it is registered.
Tween Tweens::Animate(GameObject* object, Component* component, float duration,
                      std::unique_ptr<Detail::TweenProperty> property, Ease ease)
{
    auto& manager = Instance();
    auto node = std::make_shared<TweenNode>(TweenNode::Kind::Tween, manager._counters, duration);
    if (component != nullptr) {
        node->SetTarget(*component);
    } else if (object != nullptr) {
        node->SetTarget(*object);
    }
    node->SetProperty(std::move(property));
    node->SetEase(std::move(ease));
    return Tween(manager.Register(std::move(node)));
}

Sequence Tweens::CreateSequence()
{
    auto& manager = Instance();
    // The duration of 0 has no effect on a sequence, whose Duration() is the length of its
    // timeline.
    auto node = std::make_shared<TweenNode>(TweenNode::Kind::Sequence, manager._counters, 0.0f);
    node->SetEase(Ease::Linear);
    return Sequence(manager.Register(std::move(node)));
}

Tween Tweens::Move(Transform& transform, Vector3 end, float duration)
{
    return Animate(&transform.Object(), nullptr, duration,
                   TransformValue<Vector3, &Transform::Position, &Transform::SetPosition>(transform, end), Ease::OutQuad);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 end, float duration)
{
    return Animate(&transform.Object(), nullptr, duration,
                   TransformValue<Vector3, &Transform::LocalPosition, &Transform::SetLocalPosition>(transform, end),
                   Ease::OutQuad);
}

Tween Tweens::Scale(Transform& transform, Vector3 end, float duration)
{
    return Animate(&transform.Object(), nullptr, duration,
                   TransformValue<Vector3, &Transform::LocalScale, &Transform::SetLocalScale>(transform, end), Ease::OutQuad);
}

Tween Tweens::Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3{end, end, end}, duration); }

// Interpolates the angle as a plain number, without seeking the shorter way round: a start of 350
// and an end of 10 turns back through 340 degrees.
Tween Tweens::Rotate(Transform& transform, float endDegrees, float duration)
{
    return Animate(&transform.Object(), nullptr, duration,
                   TransformValue<float, &Transform::Rotation, &Transform::SetRotation>(transform, endDegrees), Ease::OutQuad);
}

Tween Tweens::LocalRotate(Transform& transform, float endDegrees, float duration)
{
    return Animate(&transform.Object(), nullptr, duration,
                   TransformValue<float, &Transform::LocalRotation, &Transform::SetLocalRotation>(transform, endDegrees),
                   Ease::OutQuad);
}

Tween Tweens::Fade(ColorTarget& target, float alpha, float duration)
{
    auto* component = ColorTargetComponent(target);
    if (component == nullptr) {
        return {};
    }
    // The component serves as the target for lifetime and kills, while the lambdas use this
    // pointer to reach the colour of the same object.
    ColorTarget* colored = &target;
    // The setter reads the current colour again at each step and replaces only alpha, so changes
    // made to red, green or blue during the fade survive.
    return Animate(nullptr, component, duration,
                   std::make_unique<ValueProperty<float>>([colored] { return colored->GetColor().a; },
                                                          [colored](float value) { colored->SetColor(colored->GetColor().WithAlpha(value)); },
                                                          alpha),
                   Ease::OutQuad);
}

Tween Tweens::ColorTo(ColorTarget& target, Color end, float duration)
{
    auto* component = ColorTargetComponent(target);
    if (component == nullptr) {
        return {};
    }
    ColorTarget* colored = &target;
    // Writes all four channels, so a Fade running on the same target competes with it for alpha,
    // and the last write in a frame wins.
    return Animate(nullptr, component, duration,
                   std::make_unique<ValueProperty<Color>>([colored] { return colored->GetColor(); },
                                                          [colored](Color value) { colored->SetColor(value); }, end),
                   Ease::OutQuad);
}

// Passes no target, so whatever the getter and setter capture must outlive the tween unless the
// caller sets one.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
{
    return Animate(nullptr, nullptr, duration, std::make_unique<ValueProperty<float>>(std::move(getter), std::move(setter), end), Ease::OutQuad);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration)
{
    return Animate(nullptr, nullptr, duration, std::make_unique<ValueProperty<Vector2>>(std::move(getter), std::move(setter), end), Ease::OutQuad);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration)
{
    return Animate(nullptr, nullptr, duration, std::make_unique<ValueProperty<Vector3>>(std::move(getter), std::move(setter), end), Ease::OutQuad);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration)
{
    return Animate(nullptr, nullptr, duration, std::make_unique<ValueProperty<Color>>(std::move(getter), std::move(setter), end), Ease::OutQuad);
}

Tween Tweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity)
{
    PunchCurve curve(duration, vibrato, elasticity);
    // The curve is copied into the lambda and already shapes the motion, so the ease is Linear to
    // pass time through unchanged. With a punch of (0, 2, 0) and a curve value of 0.5, a start of
    // (5, 5, 5) gives (5, 6, 5).
    return Animate(&transform.Object(), nullptr, duration,
                   TransformOffset<Vector3, &Transform::LocalPosition, &Transform::SetLocalPosition>(
                       transform, [curve, punch](float t) { return punch * curve.At(t); }),
                   Ease::Linear);
}

Tween Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity)
{
    PunchCurve curve(duration, vibrato, elasticity);
    // The punch is added to the scale, not multiplied with it: at a curve value of 1, a punch of
    // 0.2 turns a scale of 2 into 2.2.
    return Animate(&transform.Object(), nullptr, duration,
                   TransformOffset<Vector3, &Transform::LocalScale, &Transform::SetLocalScale>(
                       transform, [curve, punch](float t) { return punch * curve.At(t); }),
                   Ease::Linear);
}

Tween Tweens::PunchRotation(Transform& transform, float punchDegrees, float duration, int vibrato, float elasticity)
{
    PunchCurve curve(duration, vibrato, elasticity);
    return Animate(&transform.Object(), nullptr, duration,
                   TransformOffset<float, &Transform::LocalRotation, &Transform::SetLocalRotation>(
                       transform, [curve, punchDegrees](float t) { return punchDegrees * curve.At(t); }),
                   Ease::Linear);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    // The path is built once, at the call, and each step samples the lambda's copy of it.
    ShakePath path(duration, vibrato, randomness, fadeOut, false);
    return Animate(&transform.Object(), nullptr, duration,
                   TransformOffset<Vector3, &Transform::LocalPosition, &Transform::SetLocalPosition>(
                       transform, [path, strength](float t) { return Vector3::Scale(path.At(t), strength); }),
                   Ease::Linear);
}

Tween Tweens::ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    ShakePath path(duration, vibrato, randomness, fadeOut, false);
    return Animate(&transform.Object(), nullptr, duration,
                   TransformOffset<Vector3, &Transform::LocalScale, &Transform::SetLocalScale>(
                       transform, [path, strength](float t) { return Vector3::Scale(path.At(t), strength); }),
                   Ease::Linear);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, float strengthDegrees, int vibrato, float randomness, bool fadeOut)
{
    ShakePath path(duration, vibrato, randomness, fadeOut, true);
    // The rotation has a single axis, so only x of the path is used: x = 0.5 with a strength of 30
    // gives 15 degrees from the start.
    return Animate(&transform.Object(), nullptr, duration,
                   TransformOffset<float, &Transform::LocalRotation, &Transform::SetLocalRotation>(
                       transform, [path, strengthDegrees](float t) { return path.At(t).x * strengthDegrees; }),
                   Ease::Linear);
}

int Tweens::Kill(const GameObject& target, bool complete) { return Instance().KillAnimating(target, complete); }

// Widens to the owning object, so tweens on its other components and its transform are ended too.
int Tweens::Kill(const Component& target, bool complete) { return Instance().KillAnimating(target.Object(), complete); }

int Tweens::Kill(const Transform& target, bool complete) { return Instance().KillAnimating(target.Object(), complete); }

int Tweens::KillAnimating(const GameObject& target, bool complete)
{
    int killed = 0;
    // Completion callbacks may start new tweens on the target; those are not part of this kill.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the node alive and the reference valid if a callback makes _active
        // reallocate.
        auto node = _active[i];
        // Nested nodes are passed over because their sequence answers Animates for them; a
        // sequence with three matching tweens counts as one.
        if (!node->IsEnded() && !node->IsNested() && node->Animates(target)) {
            node->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void Tweens::Update()
{
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Tweens started while this pass runs wait for the next frame.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto node = _active[i];
        // A nested node is moved by its sequence; advancing it here as well would move it twice in
        // a frame.
        if (node->IsEnded() || node->IsNested()) {
            continue;
        }
        // Must come before Advance, which could otherwise call a setter on a destroyed object.
        if (node->HasDeadTarget()) {
            node->Kill(false);
            continue;
        }
        node->Advance(node->IsUnscaled() ? unscaled : scaled);
    }
    // Removal waits until the walk is over, since erasing inside it would shift the indexes.
    // Nested nodes leave the list but live on, owned by their sequence's entries.
    std::erase_if(_active, [](const std::shared_ptr<TweenNode>& node) { return node->IsEnded() || node->IsNested(); });
}

}
