/*
 * Holds the parts of Task that need no template: logging an error nobody awaited, and waiting for
 * a group of tasks.
 */
#include "engine/async/Task.h"

#include "engine/log/Log.h"

namespace Engine {

namespace Detail {

void ReportUnobservedTaskError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceled&) {
    } catch (...) {
        Log::CaughtError("Unhandled error in task");
    }
}

}

// Tasks start when created, so awaiting them in turn does not run them one after another. The
// error kept is the first in list order, not necessarily the earliest to occur.
Task<void> WhenAll(std::vector<Task<void>> tasks)
{
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

}
