#pragma once

#include "engine/async/Wait.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

// Logs an error that no awaiter took; a cancellation is not an error.
void ReportUnobservedTaskError(std::exception_ptr error);

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    // The task object and the running coroutine each hold one reference to the frame; a task that
    // switched threads may drop them on different threads.
    std::atomic<int> references{2};
    // Whichever of the awaiter's suspension and the task's end comes second resumes the awaiter.
    std::atomic<bool> awaiterOrEnd{false};
    bool errorObserved = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    void ReleaseReference(std::coroutine_handle<> frame)
    {
        if (references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            if (error && !errorObserved) {
                ReportUnobservedTaskError(error);
            }
            frame.destroy();
        }
    }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept
        {
            auto& promise = frame.promise();
            std::coroutine_handle<> next = std::noop_coroutine();
            if (promise.awaiterOrEnd.exchange(true, std::memory_order_acq_rel)) {
                next = promise.continuation;
            }
            promise.ReleaseReference(frame);
            return next;
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& result)
    {
        value.emplace(std::forward<U>(result));
    }
    T TakeValue() { return std::move(*value); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() noexcept {}
    void TakeValue() {}
};

}

template <class T = void>
class [[nodiscard]] Task;

// An asynchronous operation that starts at once, runs until its first wait and resumes on the frame
// loop. It can be awaited (errors pass to the awaiter) or left to run with Forget (errors are logged).
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    ~Task() { Release(); }

    [[nodiscard]] bool IsCompleted() const { return !_handle || _handle.done(); }
    [[nodiscard]] bool IsFaulted() const { return _handle && _handle.done() && _handle.promise().error; }

    // Lets the task run on its own; an error it ends with is logged as unhandled.
    void Forget() { Release(); }

    bool await_ready() const noexcept { return _handle.done(); }
    bool await_suspend(std::coroutine_handle<> awaiting)
    {
        auto& promise = _handle.promise();
        promise.continuation = awaiting;
        return !promise.awaiterOrEnd.exchange(true, std::memory_order_acq_rel);
    }
    T await_resume()
    {
        auto& promise = _handle.promise();
        promise.errorObserved = true;
        if (promise.error) {
            std::rethrow_exception(promise.error);
        }
        return promise.TakeValue();
    }

    // The result of a completed task; rethrows its error.
    T Result()
    {
        if (!_handle || !_handle.done()) {
            throw std::logic_error("the task has not completed");
        }
        return await_resume();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    void Release()
    {
        if (_handle) {
            auto handle = std::exchange(_handle, {});
            handle.promise().ReleaseReference(handle);
        }
    }

    std::coroutine_handle<promise_type> _handle;
};

// Completes when every task has; the first error is passed on after all have ended.
Task<void> WhenAll(std::vector<Task<void>> tasks);

}
