/*
 * Lets a coroutine pause on co_await until the scheduler resumes it. A factory function at the end
 * builds the wait, await_suspend hands its fields to the current scheduler, and await_resume turns
 * the outcome left in _canceled and _error into an exception or a plain return.
 */
#pragma once

#include "engine/core/Scheduler.h"
#include "engine/core/TaskCanceled.h"

#include <cmath>
#include <coroutine>
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace Engine {

class RoutinePromise;

// One wait of a routine or a task: seconds of scaled or real time, a frame, the end of the frame,
// or a condition polled once per frame.
class Wait {
public:
    // NaN becomes 0, as NaN compares false with every number and would make deadline tests
    // meaningless.
    Wait(WaitKind kind, double seconds = 0.0, std::function<bool()> condition = {})
        : _kind(kind), _seconds(std::isnan(seconds) ? 0.0 : seconds), _condition(std::move(condition))
    {
    }

    // A task waiting on this is canceled rather than resumed when the owner is destroyed.
    Wait BoundTo(const Component* owner) &&
    {
        if (owner != nullptr) {
            _owner = const_cast<Component*>(owner);
            _hasOwner = true;
        }
        return std::move(*this);
    }

    // A condition that already holds skips the suspension; the other kinds go on to await_suspend,
    // even for zero seconds.
    bool await_ready() const { return _kind == WaitKind::Until && _condition(); }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle)
    {
        Scheduler::Suspension suspension;
        suspension.handle = handle;
        suspension.kind = _kind;
        suspension.deadline = _seconds;
        suspension.condition = _condition;
        suspension.owner = _owner;
        suspension.hasOwner = _hasOwner;
        // The scheduler gets the addresses of these members, so the wait must stay in place until
        // the coroutine resumes; co_await on a temporary keeps it in the coroutine frame.
        suspension.canceled = &_canceled;
        suspension.error = &_error;
        if constexpr (std::is_base_of_v<RoutinePromise, Promise>) {
            suspension.routine = handle.promise().Id();
        }
        // A refused suspension returns false, which resumes the coroutine at once, and
        // await_resume then throws TaskCanceled.
        if (!Scheduler::Current().Suspend(std::move(suspension))) {
            _canceled = true;
            return false;
        }
        return true;
    }

    void await_resume() const
    {
        if (_canceled) {
            throw TaskCanceled();
        }
        if (_error) {
            std::rethrow_exception(_error);
        }
    }

private:
    WaitKind _kind;
    double _seconds;
    std::function<bool()> _condition;
    Handle<Component> _owner;
    bool _hasOwner = false;
    bool _canceled = false;
    std::exception_ptr _error;
};

[[nodiscard]] inline Wait WaitForSeconds(double seconds) { return Wait(WaitKind::ScaledSeconds, seconds); }
[[nodiscard]] inline Wait WaitForSecondsRealtime(double seconds) { return Wait(WaitKind::RealSeconds, seconds); }
[[nodiscard]] inline Wait NextFrame() { return Wait(WaitKind::NextFrame); }
[[nodiscard]] inline Wait EndOfFrame() { return Wait(WaitKind::EndOfFrame); }
[[nodiscard]] inline Wait WaitUntil(std::function<bool()> condition) { return Wait(WaitKind::Until, 0.0, std::move(condition)); }

}
