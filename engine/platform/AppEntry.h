#pragma once

namespace Engine {

class Runtime;

// Entry points for an app's main(). Each runs the runtime to its end (quit event, then shutdown)
// and returns the process exit code: 0 on a normal end, 1 when there is no display, 2 for a bad
// command line.
[[nodiscard]] int RunWindowed(Runtime& runtime);
[[nodiscard]] int RunHeadless(Runtime& runtime, int frames);
// Chooses between the two from the command line (see LaunchOptions).
[[nodiscard]] int RunApp(Runtime& runtime, int argc, const char* const* argv);

}
