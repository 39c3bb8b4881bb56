/*
 * Collects callbacks and suspended coroutines under a mutex and runs them in posting order on the
 * thread that drains or closes the queue. Drain and Close both take the whole list by a swap, then
 * run it unlocked, so an entry may post again without deadlock. After Close nothing more is
 * accepted.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/log/Log.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> callback)
{
    std::lock_guard lock(_mutex);
    if (!_closed) {
        _pending.push_back({std::move(callback), {}, nullptr});
    }
}

bool MainThreadQueue::PostResumption(std::coroutine_handle<> handle, bool* canceled)
{
    std::lock_guard lock(_mutex);
    if (_closed) {
        return false;
    }
    _pending.push_back({{}, handle, canceled});
    return true;
}

void MainThreadQueue::Drain()
{
    // Entries posted while these run land in _pending and wait for the next Drain.
    std::vector<Entry> entries;
    {
        std::lock_guard lock(_mutex);
        entries.swap(_pending);
    }
    for (auto& entry : entries) {
        if (entry.handle) {
            // A callback before this one may have shut the runtime down.
            *entry.canceled = _closed;
            entry.handle.resume();
            continue;
        }
        if (_closed) {
            continue;
        }
        try {
            entry.callback();
        } catch (...) {
            Log::CaughtError("Unhandled error in main-thread callback");
        }
    }
}

void MainThreadQueue::Close()
{
    std::vector<Entry> entries;
    {
        std::lock_guard lock(_mutex);
        _closed = true;
        entries.swap(_pending);
    }
    for (auto& entry : entries) {
        if (entry.handle) {
            *entry.canceled = true;
            entry.handle.resume();
        }
    }
}

}
