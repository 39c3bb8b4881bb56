/*
 * Runs tweens and sequences as one node type. Advance adds time to a top-level node and Goto turns
 * that time into a cycle and an eased fraction, which a tween applies to its property and a
 * sequence uses to sweep its timeline, calling Goto on its children. Nested nodes ignore Advance
 * and Kill, and follow their parent. User callbacks can end a sequence in mid-sweep, so the
 * sweeping code checks IsEnded after each step that may run one.
 */
#include "engine/tween/TweenNode.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Engine::Detail {
namespace {

// Frame steps are floats summed in double; without a tolerance a tween could miss its end by a
// rounding error and finish one frame late.
constexpr double CompletionTolerance = 1e-5;

}

TweenNode::TweenNode(Kind kind, std::shared_ptr<TweenCounters> counters, float duration)
    : _kind(kind), _counters(std::move(counters)),
      _duration(std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f)
{
    // The counters follow the node's lifetime, not its activity: an ended node counts until it is
    // destroyed.
    ++(_kind == Kind::Tween ? _counters->tweens : _counters->sequences);
}

TweenNode::~TweenNode() { --(_kind == Kind::Tween ? _counters->tweens : _counters->sequences); }

void TweenNode::SetDelay(float seconds) { _delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f; }

void TweenNode::SetLoops(int loops, Tween::LoopType type)
{
    // Negative counts become -1, the mark for endless, and zero becomes one pass.
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
}

void TweenNode::SetTarget(GameObject& object)
{
    _targetKind = TargetKind::Object;
    _targetObject = Handle<GameObject>(object);
    // Setting one kind of target clears the other, so the kind and the filled handle stay in step.
    _targetComponent.Reset();
}

void TweenNode::SetTarget(Component& component)
{
    _targetKind = TargetKind::Component;
    _targetComponent = Handle<Component>(component);
    _targetObject.Reset();
}

bool TweenNode::TargetAlive() const
{
    switch (_targetKind) {
    // A node without a target counts as alive; otherwise untargeted tweens would be ended as if
    // they had lost one.
    case TargetKind::None: return true;
    case TargetKind::Object: return static_cast<bool>(_targetObject);
    case TargetKind::Component: return static_cast<bool>(_targetComponent);
    }
    return false;
}

const GameObject* TweenNode::TargetObject() const
{
    switch (_targetKind) {
    case TargetKind::None: return nullptr;
    case TargetKind::Object: return _targetObject.Get();
    case TargetKind::Component: {
        auto* component = _targetComponent.Get();
        return component != nullptr ? &component->Object() : nullptr;
    }
    }
    return nullptr;
}

bool TweenNode::IsEnded() const
{
    if (_finished) {
        return true;
    }
    if (!_nested) {
        return false;
    }
    // A nested node has no end of its own: it counts as ended once its parent has ended or been
    // destroyed.
    auto parent = _parent.lock();
    return !parent || parent->IsEnded();
}

bool TweenNode::Animates(const GameObject& object) const
{
    if (TargetObject() == &object) {
        return true;
    }
    return std::any_of(_entries.begin(), _entries.end(),
                       [&object](const Entry& entry) { return entry.child && entry.child->Animates(object); });
}

bool TweenNode::HasDeadTarget() const
{
    if (!TargetAlive()) {
        return true;
    }
    return std::any_of(_entries.begin(), _entries.end(),
                       [](const Entry& entry) { return entry.child && entry.child->HasDeadTarget(); });
}

bool TweenNode::IsOpenSequence(std::string_view what) const
{
    // Elapsed time is checked as well as the started flag, because a sequence still waiting out
    // its delay has run without having started.
    if (_kind == Kind::Sequence && !_started && _elapsed <= 0.0 && !_nested && !IsEnded()) {
        return true;
    }
    Log::Error(std::string(what) + " can only be added to a sequence that has not started, ended or joined another sequence.");
    return false;
}

bool TweenNode::CanAdd(const std::shared_ptr<TweenNode>& child) const
{
    if (!IsOpenSequence("A tween")) {
        return false;
    }
    if (!child || child->IsEnded()) {
        Log::Error("A tween that has ended cannot join a sequence.");
        return false;
    }
    if (child->_nested || child->_started || child->_elapsed > 0.0) {
        Log::Error("A tween can join a sequence only before it starts and only once.");
        return false;
    }
    // Longer cycles cannot form, since a sequence that is already nested is no longer open for
    // additions.
    if (child.get() == this) {
        Log::Error("A sequence cannot hold itself.");
        return false;
    }
    return true;
}

void TweenNode::AddEntry(Entry entry)
{
    _timelineLength = std::max(_timelineLength, entry.start + entry.length);
    // Entries stay ordered by start, ties in the order they were added, so sweeps visit them in time order.
    auto position = std::upper_bound(_entries.begin(), _entries.end(), entry.start,
                                     [](double start, const Entry& existing) { return start < existing.start; });
    _entries.insert(position, std::move(entry));
}

void TweenNode::Insert(double at, const std::shared_ptr<TweenNode>& child)
{
    if (!CanAdd(child)) {
        return;
    }
    // An endless tween has no length to reserve on the timeline.
    if (child->_loops < 0) {
        Log::Error("A tween that loops without end cannot join a sequence; it plays once.");
        child->_loops = 1;
    }
    const double start = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
    child->_nested = true;
    // The entry owns the child, so the link back is weak; two shared pointers would keep each
    // other alive.
    child->_parent = weak_from_this();
    // Join reads this time. After appending A of 1 second and then B, a joined C starts at 1 with
    // B. Callbacks and intervals leave it unchanged.
    _lastInsertTime = start;
    AddEntry(Entry{start, child->PlacedLength(), child, {}});
}

void TweenNode::Append(const std::shared_ptr<TweenNode>& child) { Insert(_timelineLength, child); }

void TweenNode::Join(const std::shared_ptr<TweenNode>& child) { Insert(_lastInsertTime, child); }

void TweenNode::AppendInterval(double seconds)
{
    if (!IsOpenSequence("An interval")) {
        return;
    }
    if (std::isfinite(seconds) && seconds > 0.0) {
        // An interval has no entry; it just moves the end, where the next Append starts.
        _timelineLength += seconds;
    }
}

void TweenNode::InsertCallback(double at, std::function<void()> callback)
{
    if (!IsOpenSequence("A callback") || !callback) {
        return;
    }
    const double start = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
    AddEntry(Entry{start, 0.0, nullptr, std::move(callback)});
}

double TweenNode::EaseFraction(double fraction) const
{
    // Linear stays in double so that sequence timelines hit their entries' times exactly.
    if (_ease.GetKind() == Ease::Kind::Linear) {
        return std::clamp(fraction, 0.0, 1.0);
    }
    return _ease.Evaluate(static_cast<float>(fraction));
}

std::int64_t TweenNode::CurrentCycle() const
{
    const double duration = Duration();
    const double local = _elapsed - _delay;
    if (duration <= 0.0 || local <= 0.0) {
        return 0;
    }
    // With a duration of 2, a delay of 1 and 6 seconds elapsed, local is 5 and the cycle is 2. The
    // cap leaves room for Kill to add one without overflowing an int.
    return static_cast<std::int64_t>(std::min(std::floor(local / duration), static_cast<double>(std::numeric_limits<int>::max() - 1)));
}

void TweenNode::Goto(double time)
{
    double local = time - _delay;
    if (local < 0.0) {
        if (!_started) {
            return;
        }
        // A parent moving backwards can bring a started node to before its delay is over; it then
        // rests at its start.
        local = 0.0;
    }
    if (!_started) {
        // Capture runs on the first visit past the delay, so the start value is the one the target
        // has then, not at creation.
        _started = true;
        if (_property && TargetAlive()) {
            _property->Capture();
        }
    }

    const double duration = Duration();
    const bool endless = _loops < 0;
    const double total = duration * LoopCount();
    std::int64_t cycle = 0;
    // A fraction of 1 stands for a reached end and for a zero duration, which must not be divided
    // by.
    double fraction = 1.0;
    const bool reachedEnd = !endless && local >= total;
    if (reachedEnd) {
        cycle = LoopCount() - 1;
    } else if (duration > 0.0) {
        // With a duration of 2 and 3 loops, local 5 gives cycle 2 and fraction 0.5; local 6 is the
        // end, shown as the last cycle at 1 and not as a fourth at 0.
        cycle = static_cast<std::int64_t>(std::floor(local / duration));
        fraction = std::min((local - static_cast<double>(cycle) * duration) / duration, 1.0);
    }
    // The fraction is mirrored before easing, so a backward pass retraces the forward one.
    const double pass = IsBackwardCycle(cycle) ? 1.0 - fraction : fraction;

    if (_kind == Kind::Tween) {
        if (_property && TargetAlive()) {
            _property->Apply(static_cast<float>(EaseFraction(pass)));
        }
    } else {
        MoveTimeline(cycle, std::clamp(duration * EaseFraction(pass), 0.0, duration));
        if (IsEnded()) {
            return;
        }
    }

    // Top-level completion belongs to Advance; a nested node reports each time its parent carries it to the end.
    if (_nested && reachedEnd && !_atEnd && _onComplete) {
        // The flag is set first so that a nested visit during the callback does not report again.
        // The callback is copied, not moved, because a looping parent can need it in a later pass.
        _atEnd = true;
        auto callback = _onComplete;
        callback();
        return;
    }
    _atEnd = reachedEnd;
}

void TweenNode::MoveTimeline(std::int64_t cycle, double position)
{
    const double length = _timelineLength;
    while (_cycle < cycle) {
        // Each skipped pass is finished before the next begins. Going from 0.8 in cycle 0 to 0.3
        // in cycle 1 on a timeline of length 1 first sweeps to 1, so a callback at 0.9 still runs.
        SweepTo(IsBackwardCycle(_cycle) ? 0.0 : length, true);
        if (IsEnded()) {
            return;
        }
        ++_cycle;
        if (_loopType == Tween::LoopType::Restart) {
            Rewind();
        }
    }
    while (_cycle > cycle) {
        SweepTo(IsBackwardCycle(_cycle) ? length : 0.0, true);
        if (IsEnded()) {
            return;
        }
        --_cycle;
        if (_loopType == Tween::LoopType::Restart) {
            // To enter an earlier restarting pass from its end, its children must first stand at
            // their end states; this forward sweep puts them there without running the timeline's
            // own callback entries.
            _position = BeforeStart;
            SweepTo(length, false);
        }
    }
    SweepTo(position, true);
}

void TweenNode::SweepTo(double position, bool fireCallbacks)
{
    const double from = _position;
    // The new position is stored before callbacks run; the sweep goes on from the local copy of
    // the old one.
    _position = position;
    if (position >= from) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            const Entry& entry = _entries[i];
            if (entry.child) {
                // Touching the swept range is enough: a child at 1 lasting 0.5 is still taken to
                // its end by one step from 0.9 to 2.
                if (entry.start + entry.length >= from && entry.start <= position) {
                    entry.child->Goto(std::clamp(position - entry.start, 0.0, entry.length));
                }
            } else if (fireCallbacks && from < entry.start && entry.start <= position) {
                // The range excludes its start and includes its end, so a callback at a boundary
                // between two forward sweeps runs once. The copy stays valid whatever the callback
                // does to the entries.
                auto callback = entry.callback;
                callback();
            }
            if (IsEnded()) {
                return;
            }
        }
        return;
    }
    // Backwards, entries are visited last to first, so where tweens overlap on one property the
    // earlier one writes last.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        const Entry& entry = _entries[i];
        if (entry.child) {
            if (entry.start <= from && entry.start + entry.length >= position) {
                entry.child->Goto(std::clamp(position - entry.start, 0.0, entry.length));
            }
        } else if (fireCallbacks && position <= entry.start && entry.start < from) {
            auto callback = entry.callback;
            callback();
        }
        if (IsEnded()) {
            return;
        }
    }
}

void TweenNode::Rewind()
{
    // Last to first again, so the earliest tween of a shared property leaves its start value in
    // place.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (auto& child = _entries[i].child) {
            child->Rewind();
            child->_cycle = 0;
        }
    }
    // A tween that has not started has captured no start value to return to.
    if (_kind == Kind::Tween && _started && _property && TargetAlive()) {
        _property->Apply(static_cast<float>(EaseFraction(0.0)));
    }
    _position = BeforeStart;
    _atEnd = false;
}

void TweenNode::Advance(double deltaSeconds)
{
    if (IsEnded() || _nested) {
        return;
    }
    // While busy, a completing Kill from a callback is only noted, and is carried out below once
    // Goto has returned.
    _busy = true;
    _elapsed += deltaSeconds;
    Goto(_elapsed);
    _busy = false;
    if (_finished) {
        return;
    }
    if (_completeRequested || (_loops >= 0 && _elapsed >= PlacedLength() - CompletionTolerance)) {
        Kill(true);
    }
}

void TweenNode::Kill(bool complete)
{
    if (_nested) {
        Log::Warning("A tween inside a sequence is controlled by its sequence; kill the sequence instead.");
        return;
    }
    if (_finished) {
        return;
    }
    // A target that is gone cannot take its end state, and callbacks usually reach for it.
    if (!complete || HasDeadTarget()) {
        // Ending here applies no end state and runs no completion callback.
        _finished = true;
        return;
    }
    if (_busy) {
        _completeRequested = true;
        return;
    }
    if (_loops < 0) {
        // An endless tween ends with the pass under way: in cycle 2 it is given 3 loops, so the
        // jump lands on that pass's end.
        _loops = static_cast<int>(CurrentCycle()) + 1;
    }
    _busy = true;
    _elapsed = PlacedLength();
    Goto(_elapsed);
    _busy = false;
    if (_finished) {
        return;
    }
    // Marking the node finished first makes a Kill from inside the callback return at once, so
    // completion runs once.
    _finished = true;
    if (_onComplete) {
        auto callback = std::move(_onComplete);
        _onComplete = nullptr;
        callback();
    }
}

}
