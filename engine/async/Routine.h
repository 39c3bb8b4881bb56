#pragma once

#include "engine/async/Wait.h"

#include <coroutine>
#include <type_traits>
#include <utility>

namespace Engine {

class Routine;

class RoutinePromise {
public:
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();

    // Routines only wait on the engine's waits: a routine can be stopped at any wait, and an awaited
    // task would then resume a frame that is gone.
    template <class T>
    T&& await_transform(T&& wait) noexcept
    {
        static_assert(std::is_same_v<std::remove_cvref_t<T>, Wait>, "a routine can only await engine waits");
        return std::forward<T>(wait);
    }

    [[nodiscard]] RoutineId Id() const { return _id; }
    [[nodiscard]] RoutineId& IdSlot() { return _id; }

private:
    RoutineId _id = 0;
};

// A resumable routine run on a component (started with Component::StartRoutine).
class Routine {
public:
    using promise_type = RoutinePromise;

    explicit Routine(std::coroutine_handle<RoutinePromise> handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine()
    {
        if (_handle) {
            _handle.destroy();
        }
    }

    [[nodiscard]] std::coroutine_handle<RoutinePromise> Release() { return std::exchange(_handle, {}); }

private:
    std::coroutine_handle<RoutinePromise> _handle;
};

inline Routine RoutinePromise::get_return_object()
{
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

}
