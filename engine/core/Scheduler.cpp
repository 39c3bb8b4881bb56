/*
 * Parks coroutines until their wait is over and resumes them in two passes, one for end-of-frame
 * waits and one for the others. A routine belongs to a component and is known by an id in
 * _routines; stopping it destroys its frame. A suspension with routine 0 is a task, resumed
 * through its own handle, with its canceled flag raised when its owner is gone or the scheduler
 * closes. Resumed code may call back into the scheduler, so routine entries are looked up again
 * afterwards.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Engine {

Scheduler::~Scheduler() { Close(); }

Scheduler& Scheduler::Current() { return Runtime::Current().GetScheduler(); }

bool Scheduler::Suspend(Suspension suspension)
{
    if (_closed) {
        return false;
    }
    suspension.armedFrame = Time::FrameCount();
    // The deadline comes in as a duration and becomes a point in time: 2 seconds asked for at
    // scaled time 10 come due at 12.
    switch (suspension.kind) {
    case WaitKind::ScaledSeconds: suspension.deadline += Time::ScaledTime(); break;
    case WaitKind::RealSeconds: suspension.deadline += Time::RealtimeSinceStartup(); break;
    default: break;
    }
    _waiting.push_back(std::move(suspension));
    return true;
}

bool Scheduler::IsDue(const Suspension& suspension) const
{
    // A wait whose owner has gone is due whatever its kind, so its task need not sit out a far
    // deadline before it is canceled.
    if (suspension.hasOwner && !suspension.owner) {
        return true;
    }
    if (suspension.kind == WaitKind::EndOfFrame) {
        return true;
    }
    // Every other wait lasts at least until the next frame.
    if (Time::FrameCount() <= suspension.armedFrame) {
        // Even a wait of zero seconds armed in frame 7 comes due in frame 8 at the earliest.
        return false;
    }
    switch (suspension.kind) {
    case WaitKind::NextFrame:
    case WaitKind::EndOfFrame: return true;
    case WaitKind::ScaledSeconds: return Time::ScaledTime() >= suspension.deadline;
    case WaitKind::RealSeconds: return Time::RealtimeSinceStartup() >= suspension.deadline;
    case WaitKind::Until:
        // A condition that throws counts as met: the exception goes to the waiter's slot, if there
        // is one, and does not break off the pass.
        try {
            return suspension.condition();
        } catch (...) {
            if (suspension.error != nullptr) {
                *suspension.error = std::current_exception();
            }
            return true;
        }
    }
    return false;
}

void Scheduler::ResumeFrameWaits() { ResumePhase(false); }
void Scheduler::ResumeEndOfFrameWaits() { ResumePhase(true); }

void Scheduler::ResumePhase(bool endOfFrame)
{
    // Waits armed while this pass runs belong to the next pass; they gather in the spare list, and
    // the waits still pending are kept at the front of this one, so that a frame allocates nothing.
    std::vector<Suspension> pass = std::exchange(_waiting, std::move(_spare));
    // Of waits a, b and c with only b due, a stays at index 0, c moves to 1, and the erase after
    // the loop drops the rest.
    std::size_t kept = 0;
    for (Suspension& suspension : pass) {
        // Resumed code can call Close, which empties _waiting but cannot reach the waits in this
        // local list. They are canceled here, and those already kept are canceled after the loop.
        if (_closed) {
            CancelTask(suspension);
            continue;
        }
        const bool matchesPhase = (suspension.kind == WaitKind::EndOfFrame) == endOfFrame;
        // A wait of another phase is kept as it is; one of an ended routine is dropped in its own phase.
        if (!matchesPhase) {
            if (&suspension != &pass[kept]) {
                pass[kept] = std::move(suspension);
            }
            ++kept;
            continue;
        }
        if (suspension.routine != 0) {
            auto found = _routines.find(suspension.routine);
            if (found == _routines.end()) {
                continue;
            }
            if (found->second.stopped) {
                Finish(suspension.routine);
                continue;
            }
        }
        if (!IsDue(suspension)) {
            if (&suspension != &pass[kept]) {
                pass[kept] = std::move(suspension);
            }
            ++kept;
            continue;
        }
        Resume(suspension);
    }
    pass.erase(pass.begin() + static_cast<std::ptrdiff_t>(kept), pass.end());
    if (_closed) {
        for (auto& suspension : pass) {
            CancelTask(suspension);
        }
        return;
    }
    std::move(_waiting.begin(), _waiting.end(), std::back_inserter(pass));
    _waiting.clear();
    _spare = std::exchange(_waiting, std::move(pass));
}

void Scheduler::Resume(Suspension& suspension)
{
    if (suspension.routine != 0) {
        ResumeRoutine(suspension.routine);
        return;
    }
    if (suspension.hasOwner && !suspension.owner && suspension.canceled != nullptr) {
        *suspension.canceled = true;
    }
    suspension.handle.resume();
}

RoutineId Scheduler::Start(Component& owner, std::coroutine_handle<> routine, RoutineId& idInFrame)
{
    if (_closed) {
        routine.destroy();
        return 0;
    }
    const RoutineId id = _nextRoutine++;
    // Stored before the first resume, because the routine runs up to its first wait inside this
    // call. One that never waits has already ended when Start returns.
    idInFrame = id;
    _routines[id] = RoutineState{routine, &owner, false, false, true};
    owner._routines.push_back(id);
    ResumeRoutine(id);
    return id;
}

void Scheduler::ResumeRoutine(RoutineId id)
{
    auto found = _routines.find(id);
    if (found == _routines.end()) {
        return;
    }
    // While this is set, Stop only marks the routine: destroying the frame of a running coroutine
    // is undefined behavior.
    found->second.running = true;
    const auto handle = found->second.handle;
    handle.resume();
    // The body may have changed _routines, so the old iterator is not reused. If the entry is
    // gone, so is the frame, and the handle must not be touched.
    found = _routines.find(id);
    if (found == _routines.end()) {
        return;
    }
    found->second.running = false;
    if (handle.done() || found->second.stopped) {
        Finish(id);
    }
}

void Scheduler::Finish(RoutineId id)
{
    auto found = _routines.find(id);
    if (found == _routines.end()) {
        return;
    }
    const auto handle = found->second.handle;
    if (found->second.listed) {
        std::erase(found->second.owner->_routines, id);
    }
    // Erased before the frame is destroyed: destructors of its locals may call Stop for the same
    // id and must find nothing.
    _routines.erase(found);
    // Its wait, if any, is dropped by the next pass over the waits.
    handle.destroy();
}

void Scheduler::Stop(RoutineId id, const Component* owner)
{
    auto found = _routines.find(id);
    if (found == _routines.end() || (owner != nullptr && found->second.owner != owner)) {
        return;
    }
    if (found->second.running) {
        found->second.stopped = true;
        return;
    }
    Finish(id);
}

void Scheduler::StopAllOf(Component* owner)
{
    if (owner->_routines.empty()) {
        return;
    }
    const std::vector<RoutineId> ids = std::move(owner->_routines);
    owner->_routines.clear();
    for (const RoutineId id : ids) {
        if (auto found = _routines.find(id); found != _routines.end()) {
            // The owner's list is already emptied, and a running routine is finished only later,
            // so this keeps Finish from touching the owner then.
            found->second.listed = false;
        }
        Stop(id);
    }
}

std::size_t Scheduler::WaitingCount() const
{
    return static_cast<std::size_t>(std::count_if(_waiting.begin(), _waiting.end(), [this](const Suspension& suspension) {
        return suspension.routine == 0 || _routines.contains(suspension.routine);
    }));
}

void Scheduler::Close()
{
    // Set first, so that code run by the stops and resumes below can neither arm a wait nor start
    // a routine.
    _closed = true;
    std::vector<RoutineId> ids;
    for (const auto& [id, state] : _routines) {
        ids.push_back(id);
    }
    for (const RoutineId id : ids) {
        Stop(id);
    }
    // A canceled task unwinds into its awaiters; none can wait again, so one pass empties the list.
    std::vector<Suspension> pass;
    pass.swap(_waiting);
    for (auto& suspension : pass) {
        CancelTask(suspension);
    }
}

// Ends a task by resuming it with its flag raised, so that it unwinds by itself; one without a
// flag is not resumed.
void Scheduler::CancelTask(Suspension& suspension)
{
    // A routine's frame is gone with the routine.
    if (suspension.routine == 0 && suspension.canceled != nullptr) {
        *suspension.canceled = true;
        suspension.handle.resume();
    }
}

}
