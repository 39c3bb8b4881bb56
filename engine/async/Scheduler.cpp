/*
 * Keeps the suspended coroutines and resumes them in two passes, one for frame waits and one for
 * end-of-frame waits. Suspend adds a wait to _waiting, and ResumePhase takes the list, resumes
 * what is due and puts the rest back. Routines have an id and an entry in _routines, and Finish
 * destroys their frames; tasks carry routine id 0 and are resumed through their bare handle.
 * Resumed code may call back into the scheduler, so the loops work on copies and look entries up
 * again.
 */
#include "engine/async/Scheduler.h"

#include "engine/async/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace Engine {

void RoutinePromise::unhandled_exception()
{
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& exception) {
        Log::Error(std::string("Unhandled error in routine: ") + exception.what());
    } catch (...) {
        Log::Error("Unhandled error in routine");
    }
}

Scheduler::~Scheduler() { CancelAll(); }

Scheduler& Scheduler::Current() { return Runtime::Current().GetScheduler(); }

void Scheduler::Suspend(Suspension suspension)
{
    suspension.armedFrame = Time::FrameCount();
    // The deadline arrives as a duration and becomes a point in time on the matching clock: a wait
    // of 2 seconds armed at scaled time 10 is due at 12. The two clocks must not be mixed, here or
    // in IsDue.
    switch (suspension.kind) {
    case WaitKind::ScaledSeconds: suspension.deadline += Time::ScaledTime(); break;
    case WaitKind::RealSeconds: suspension.deadline += Time::RealtimeSinceStartup(); break;
    default: break;
    }
    _waiting.push_back(std::move(suspension));
}

bool Scheduler::IsDue(const Suspension& suspension) const
{
    // A wait whose owner is gone counts as due whatever its deadline, so that Resume can cancel it
    // rather than leave it waiting for good.
    if (suspension.hasOwner && !suspension.owner) {
        return true;
    }
    // Checked before the frame count, because an end-of-frame wait may resume in the very frame
    // that armed it.
    if (suspension.kind == WaitKind::EndOfFrame) {
        return true;
    }
    // Every other wait lasts at least until the next frame.
    if (Time::FrameCount() <= suspension.armedFrame) {
        return false;
    }
    switch (suspension.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::EndOfFrame: return true;
    case WaitKind::ScaledSeconds: return Time::ScaledTime() >= suspension.deadline;
    case WaitKind::RealSeconds: return Time::RealtimeSinceStartup() >= suspension.deadline;
    case WaitKind::Until: return suspension.condition();
    }
    return false;
}

void Scheduler::ResumeFrameWaits() { ResumePhase(false); }
void Scheduler::ResumeEndOfFrameWaits() { ResumePhase(true); }

void Scheduler::ResumePhase(bool endOfFrame)
{
    // Waits armed while this pass runs belong to the next pass.
    std::vector<Suspension> pass;
    pass.swap(_waiting);
    std::vector<Suspension> keep;
    for (std::size_t i = 0; i < pass.size(); ++i) {
        Suspension& suspension = pass[i];
        const bool matchesPhase = (suspension.kind == WaitKind::EndOfFrame) == endOfFrame;
        if (suspension.routine != 0) {
            auto found = _routines.find(suspension.routine);
            // An earlier resumption in this pass may have ended this routine. Finish clears its
            // waits from _waiting but not from the local pass, so the stale handle has to be
            // skipped here.
            if (found == _routines.end()) {
                continue;
            }
            if (found->second.stopped) {
                Finish(suspension.routine);
                continue;
            }
        }
        if (!matchesPhase || !IsDue(suspension)) {
            keep.push_back(std::move(suspension));
            continue;
        }
        Resume(suspension);
    }
    // Waits that were kept go ahead of those armed during the pass, which preserves the order of
    // arming.
    keep.insert(keep.end(), std::make_move_iterator(_waiting.begin()), std::make_move_iterator(_waiting.end()));
    _waiting = std::move(keep);
}

void Scheduler::Resume(Suspension& suspension)
{
    if (suspension.routine != 0) {
        ResumeRoutine(suspension.routine);
        return;
    }
    // The flag must be set before the resume, as the coroutine can look at it as soon as it runs.
    if (suspension.hasOwner && !suspension.owner && suspension.canceled != nullptr) {
        *suspension.canceled = true;
    }
    suspension.handle.resume();
}

RoutineId Scheduler::Start(Component& owner, std::coroutine_handle<> routine)
{
    const RoutineId id = _nextRoutine++;
    std::coroutine_handle<RoutinePromise>::from_address(routine.address()).promise().SetId(id);
    // The entry has to exist before ResumeRoutine, which finds the frame by id. The routine then
    // runs to its first wait before Start returns, so a short one may already be finished when the
    // caller gets its id.
    _routines[id] = RoutineState{routine, &owner, false, false};
    ResumeRoutine(id);
    return id;
}

void Scheduler::ResumeRoutine(RoutineId id)
{
    auto found = _routines.find(id);
    if (found == _routines.end()) {
        return;
    }
    found->second.running = true;
    const auto handle = found->second.handle;
    handle.resume();
    // Looked up again because the routine may have started others, and an insertion can rehash the
    // map and invalidate the iterator. The entry is still there, since Stop only marks a running
    // routine.
    found = _routines.find(id);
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
    // The entry goes before the frame is destroyed: destructors of the routine's locals may call
    // the scheduler, and a Stop for this id then finds nothing and cannot destroy the frame twice.
    _routines.erase(found);
    std::erase_if(_waiting, [id](const Suspension& suspension) { return suspension.routine == id; });
    handle.destroy();
}

void Scheduler::Stop(RoutineId id)
{
    auto found = _routines.find(id);
    if (found == _routines.end()) {
        return;
    }
    // A routine that stops itself is still executing, and its frame cannot be destroyed under it.
    // ResumeRoutine finishes it once it suspends.
    if (found->second.running) {
        found->second.stopped = true;
        return;
    }
    Finish(id);
}

void Scheduler::StopAllOf(const Component* owner)
{
    // Ids are collected first because Stop can erase from _routines, which would break the
    // iteration.
    std::vector<RoutineId> ids;
    for (const auto& [id, state] : _routines) {
        if (state.owner == owner) {
            ids.push_back(id);
        }
    }
    for (const RoutineId id : ids) {
        Stop(id);
    }
}

void Scheduler::CancelAll()
{
    std::vector<RoutineId> ids;
    for (const auto& [id, state] : _routines) {
        ids.push_back(id);
    }
    for (const RoutineId id : ids) {
        Stop(id);
    }
    // Suspended tasks unwind by cancellation; their continuations may suspend again, so repeat.
    for (int round = 0; round < 64 && !_waiting.empty(); ++round) {
        // Waits armed by the resumed tasks land in the emptied _waiting and are handled in the
        // next round; the limit of 64 ends the loop even if a task keeps waiting again.
        std::vector<Suspension> pass;
        pass.swap(_waiting);
        for (auto& suspension : pass) {
            if (suspension.routine != 0) {
                continue;
            }
            // A wait without a flag cannot be told of the cancellation, so it is dropped without
            // being resumed.
            if (suspension.canceled != nullptr) {
                *suspension.canceled = true;
                suspension.handle.resume();
            }
        }
    }
}

}
