#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Component;

namespace Detail {

// Live tweens and sequences, nested ones included; compared with the capacity.
struct TweenCounters {
    int tweens = 0;
    int sequences = 0;
};

// The state behind a Tween or Sequence handle: timing, what it animates and, for a sequence, its
// timeline. Only the manager drives top-level nodes; a sequence drives the nodes it owns.
class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    enum class Kind { Tween, Sequence };

    TweenNode(Kind kind, std::shared_ptr<TweenCounters> counters, float duration);
    ~TweenNode();
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    void SetEase(Ease ease) { _ease = std::move(ease); }
    void SetDelay(float seconds);
    void SetLoops(int loops, Tween::LoopType type);
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void SetTarget(GameObject& object);
    void SetTarget(Component& component);
    void SetProperty(std::unique_ptr<TweenProperty> property) { _property = std::move(property); }

    // Sequence building; an added tween's settings are read as it joins. A request that cannot be met
    // is logged as an error and changes nothing.
    void Append(const std::shared_ptr<TweenNode>& child);
    void Join(const std::shared_ptr<TweenNode>& child);
    void Insert(double at, const std::shared_ptr<TweenNode>& child);
    void AppendInterval(double seconds);
    void InsertCallback(double at, std::function<void()> callback);
    void AppendCallback(std::function<void()> callback) { InsertCallback(_timelineLength, std::move(callback)); }

    // Completed, killed, or owned by a sequence that has ended.
    [[nodiscard]] bool IsEnded() const;
    [[nodiscard]] bool IsNested() const { return _nested; }
    [[nodiscard]] bool IsUnscaled() const { return _unscaled; }
    // Whether this node, or a node it owns, animates the object (or one of its components).
    [[nodiscard]] bool Animates(const GameObject& object) const;
    [[nodiscard]] bool HasDeadTarget() const;

    // Top-level control.
    void Advance(double deltaSeconds);
    void Kill(bool complete);

private:
    struct Entry {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenNode> child;
        std::function<void()> callback;
    };
    enum class TargetKind { None, Object, Component };

    static constexpr double BeforeStart = -1.0;

    [[nodiscard]] double Duration() const { return _kind == Kind::Tween ? _duration : _timelineLength; }
    [[nodiscard]] int LoopCount() const { return _loops < 0 ? 1 : _loops; }
    [[nodiscard]] double PlacedLength() const { return _delay + Duration() * LoopCount(); }
    [[nodiscard]] bool TargetAlive() const;
    [[nodiscard]] const GameObject* TargetObject() const;
    [[nodiscard]] bool IsBackwardCycle(std::int64_t cycle) const { return _loopType == Tween::LoopType::Yoyo && cycle % 2 == 1; }
    [[nodiscard]] double EaseFraction(double fraction) const;
    [[nodiscard]] bool IsOpenSequence(std::string_view what) const;
    [[nodiscard]] bool CanAdd(const std::shared_ptr<TweenNode>& child) const;
    void AddEntry(Entry entry);

    // Puts the node at a time measured from its placement (delay included).
    void Goto(double time);
    void MoveTimeline(std::int64_t cycle, double position);
    void SweepTo(double position, bool fireCallbacks);
    // Back to the state before the timeline started (a restarting loop); the caller resets a child's cycle.
    void Rewind();
    [[nodiscard]] std::int64_t CurrentCycle() const;

    Kind _kind;
    std::shared_ptr<TweenCounters> _counters;
    float _duration;
    float _delay = 0.0f;
    int _loops = 1;
    Tween::LoopType _loopType = Tween::LoopType::Restart;
    Ease _ease;
    bool _unscaled = false;

    double _elapsed = 0.0;
    bool _started = false;
    bool _finished = false;
    bool _busy = false;
    bool _completeRequested = false;
    bool _atEnd = false;
    bool _nested = false;
    std::weak_ptr<TweenNode> _parent;

    TargetKind _targetKind = TargetKind::None;
    Handle<GameObject> _targetObject;
    Handle<Component> _targetComponent;
    std::unique_ptr<TweenProperty> _property;
    std::function<void()> _onComplete;

    std::vector<Entry> _entries;
    double _timelineLength = 0.0;
    double _lastInsertTime = 0.0;
    std::int64_t _cycle = 0;
    double _position = BeforeStart;
};

}
}
