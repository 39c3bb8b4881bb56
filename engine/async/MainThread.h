#pragma once

#include <coroutine>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// Hands callbacks from other threads to the main thread, where they run at the start of a frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> callback);
    void Drain();
    [[nodiscard]] bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
    void BindToCurrentThread() { _mainThread = std::this_thread::get_id(); }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::thread::id _mainThread = std::this_thread::get_id();
};

// Awaiting this continues on the main thread; at once when already there.
class SwitchToMainThread {
public:
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

}
