#pragma once

#include <coroutine>

namespace Engine {

// Awaiting this continues on the main thread; at once when already there. After the runtime has
// shut down the awaiter is canceled instead.
class SwitchToMainThread {
public:
    bool await_ready() const;
    bool await_suspend(std::coroutine_handle<> handle);
    void await_resume() const;

private:
    bool _canceled = false;
};

}
