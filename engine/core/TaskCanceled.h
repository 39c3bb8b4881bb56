#pragma once

#include <stdexcept>

namespace Engine {

// Thrown into a task whose wait was bound to a component that has since been destroyed, and into
// every waiter when the runtime shuts down.
struct TaskCanceled : std::runtime_error {
    TaskCanceled() : std::runtime_error("task canceled") {}
};

}
