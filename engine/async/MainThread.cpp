/*
 * Moves a coroutine to the main thread by posting its handle there, or lets it run straight on
 * when it is there already.
 */
#include "engine/async/MainThread.h"

#include "engine/core/TaskCanceled.h"
#include "engine/core/Runtime.h"

namespace Engine {

bool SwitchToMainThread::await_ready() const { return Runtime::Current().MainThread().IsMainThread(); }

bool SwitchToMainThread::await_suspend(std::coroutine_handle<> handle)
{
    if (!Runtime::Current().MainThread().PostResumption(handle, &_canceled)) {
        _canceled = true;
        // Returning false resumes the coroutine at once on the calling thread, where await_resume
        // throws TaskCanceled.
        return false;
    }
    return true;
}

void SwitchToMainThread::await_resume() const
{
    if (_canceled) {
        throw TaskCanceled();
    }
}

}
