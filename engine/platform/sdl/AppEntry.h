#pragma once

#include <functional>
#include <string>

namespace Engine {

class Runtime;

// What an app's main() hands the entry point.
struct AppDefinition {
    // Fills a fresh runtime: render passes, scenes, the first scene.
    std::function<void(Runtime&)> setUp;
    // Where the game stands, for the last line of a headless run.
    std::function<std::string()> describeState;
};

// Entry points for an app's main(), the top of the engine: they wire the SDL backend in. Each runs the
// runtime to its end (quit event, then shutdown) and returns the process exit code: 0 on a normal end,
// 1 when there is no display, 2 for a bad command line.
[[nodiscard]] int RunWindowed(Runtime& runtime);
// Reads the command line (see LaunchOptions), prints the usage for --help, hands the platform's
// folders and image decoder in, makes the runtime and runs it windowed or headless (see RunHeadless).
[[nodiscard]] int RunApp(int argc, const char* const* argv, const AppDefinition& app);
// The same with a runtime the caller has already filled.
[[nodiscard]] int RunApp(Runtime& runtime, int argc, const char* const* argv,
                         const std::function<std::string()>& describeState = {});
// The platform backend's part of the start: hands its per-user data folder to the preferences.
void HandInPlatformFolders();

}
