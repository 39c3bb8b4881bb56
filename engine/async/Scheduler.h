#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <coroutine>
#include <cstdint>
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
        bool* canceled = nullptr;
        std::int64_t armedFrame = 0;
    };

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    [[nodiscard]] static Scheduler& Current();

    void Suspend(Suspension suspension);

    // Routines: the frame is owned here from the start until it ends or is stopped.
    RoutineId Start(Component& owner, std::coroutine_handle<> routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    [[nodiscard]] bool IsRunning(RoutineId id) const { return _routines.contains(id); }
    [[nodiscard]] std::size_t RoutineCount() const { return _routines.size(); }

    // Frame phases.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    // Routines are dropped; suspended tasks resume as canceled so that they unwind.
    void CancelAll();

private:
    struct RoutineState {
        std::coroutine_handle<> handle;
        const Component* owner = nullptr;
        bool running = false;
        bool stopped = false;
    };

    [[nodiscard]] bool IsDue(const Suspension& suspension) const;
    void Resume(Suspension& suspension);
    void ResumeRoutine(RoutineId id);
    void Finish(RoutineId id);
    void ResumePhase(bool endOfFrame);

    std::vector<Suspension> _waiting;
    std::unordered_map<RoutineId, RoutineState> _routines;
    RoutineId _nextRoutine = 1;
};

}
