#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Engine {

enum class WaitKind { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until };

// Resumes suspended routines and tasks from the frame loop, and owns the routines' frames.
class Scheduler {
public:
    struct Suspension {
        std::coroutine_handle<> handle;
        WaitKind kind = WaitKind::NextFrame;
        double deadline = 0.0;
        std::function<bool()> condition;
        RoutineId routine = 0;
        Handle<Component> owner;
        bool hasOwner = false;
        // Set before the resumption when the waiter is to unwind instead of going on.
        bool* canceled = nullptr;
        // Receives an error raised by the condition; the waiter rethrows it.
        std::exception_ptr* error = nullptr;
        std::int64_t armedFrame = 0;
    };

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    [[nodiscard]] static Scheduler& Current();

    // False once the scheduler is closed: the waiter must not suspend and counts as canceled.
    [[nodiscard]] bool Suspend(Suspension suspension);

    // Routines: the frame is owned here from the start until it ends or is stopped. The id is written
    // to idInFrame, which the routine's frame holds, before the routine first runs.
    // Once closed, a routine is dropped without running and the id is 0.
    RoutineId Start(Component& owner, std::coroutine_handle<> routine, RoutineId& idInFrame);
    // With an owner, only a routine of that owner is stopped.
    void Stop(RoutineId id, const Component* owner = nullptr);
    void StopAllOf(Component* owner);
    [[nodiscard]] bool IsRunning(RoutineId id) const { return _routines.contains(id); }
    [[nodiscard]] std::size_t RoutineCount() const { return _routines.size(); }
    // Waits of ended routines are dropped by the next pass, so they do not count.
    [[nodiscard]] std::size_t WaitingCount() const;

    // Frame phases.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    // Drops every routine and resumes every suspended task as canceled so that it unwinds; from then
    // on nothing can wait here any more.
    void Close();

private:
    struct RoutineState {
        std::coroutine_handle<> handle;
        Component* owner = nullptr;
        bool running = false;
        bool stopped = false;
        // Still in its owner's list of routines.
        bool listed = true;
    };

    [[nodiscard]] bool IsDue(const Suspension& suspension) const;
    void Resume(Suspension& suspension);
    void ResumeRoutine(RoutineId id);
    void Finish(RoutineId id);
    void ResumePhase(bool endOfFrame);
    void CancelTask(Suspension& suspension);

    std::vector<Suspension> _waiting;
    // Storage for the next pass's list, kept between frames.
    std::vector<Suspension> _spare;
    std::unordered_map<RoutineId, RoutineState> _routines;
    RoutineId _nextRoutine = 1;
    bool _closed = false;
};

}
