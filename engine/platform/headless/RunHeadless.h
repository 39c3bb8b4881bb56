#pragma once

#include <functional>
#include <string>

namespace Engine {

class Runtime;

// Runs the runtime without a window to its end (quit event, then shutdown) and returns the process
// exit code. Ends with a summary line on standard output: frames, simulated seconds and the described state.
[[nodiscard]] int RunHeadless(Runtime& runtime, int frames, const std::function<std::string()>& describeState);

}
