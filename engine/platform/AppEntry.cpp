/*
 * Takes an app from its command line to its exit code. A bad line or a request for help is
 * answered before any runtime exists; otherwise the runtime is built, the app sets it up, and the
 * headless or windowed loop runs it.
 */
#include "engine/platform/AppEntry.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LaunchOptions.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace Engine {

int RunApp(int argc, const char* const* argv, const AppDefinition& app)
{
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is by convention the program's name.
    for (int index = 1; index < argc; ++index) {
        arguments.emplace_back(argv[index]);
    }
    const auto parsed = LaunchOptions::Parse(arguments);
    if (!parsed.options) {
        Log::Error(parsed.error + "; " + LaunchOptions::Usage);
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(LaunchOptions::Help, stdout);
        return 0;
    }
    HandInPlatformFolders();
    // The first call settles the data folder for the rest of the process.
    Log::Info("Game data in " + DataFolder::Path().string());

    RuntimeOptions options;
    options.randomSeed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Runtime runtime(options);
    if (app.setUp) {
        app.setUp(runtime);
    }
    if (parsed.options->headless) {
        return RunHeadless(runtime, parsed.options->frames, app.describeState);
    }
    return RunWindowed(runtime);
}

}
