#include "engine/async/MainThread.h"

#include "engine/core/Runtime.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> callback)
{
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(callback));
}

void MainThreadQueue::Drain()
{
    std::vector<std::function<void()>> callbacks;
    {
        std::lock_guard lock(_mutex);
        callbacks.swap(_pending);
    }
    for (auto& callback : callbacks) {
        callback();
    }
}

bool SwitchToMainThread::await_ready() const { return Runtime::Current().MainThread().IsMainThread(); }

void SwitchToMainThread::await_suspend(std::coroutine_handle<> handle) const
{
    Runtime::Current().MainThread().Post([handle] { handle.resume(); });
}

}
