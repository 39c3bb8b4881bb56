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
    // Queues a suspended coroutine for resumption on the main thread; false once the queue is closed.
    [[nodiscard]] bool PostResumption(std::coroutine_handle<> handle, bool* canceled);
    void Drain();
    // Drops the waiting callbacks and resumes the waiting coroutines as canceled; later posts are dropped.
    void Close();
    [[nodiscard]] bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
    void BindToCurrentThread() { _mainThread = std::this_thread::get_id(); }

private:
    struct Entry {
        std::function<void()> callback;
        std::coroutine_handle<> handle;
        bool* canceled = nullptr;
    };

    std::mutex _mutex;
    std::vector<Entry> _pending;
    bool _closed = false;
    std::thread::id _mainThread = std::this_thread::get_id();
};

}
