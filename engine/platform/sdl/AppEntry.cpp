/*
 * Turns the command line into a run of the engine. Both RunApp overloads go through
 * ReadCommandLine, which yields either options or an exit code, then install the image decoder and
 * pass to Run, which picks the headless or the windowed path. One overload works on the caller's
 * runtime; the other makes and seeds its own and lets the app's setUp fill it.
 */
#include "engine/platform/sdl/AppEntry.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/headless/RunHeadless.h"
#include "engine/platform/sdl/SdlImageDecoder.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
namespace {

// The options to run with, or the exit code when the command line is refused or asks for the usage.
std::optional<LaunchOptions> ReadCommandLine(int argc, const char* const* argv, int& exitCode)
{
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is by convention the program's name, not an option.
    for (int index = 1; index < argc; ++index) {
        arguments.emplace_back(argv[index]);
    }
    const auto parsed = LaunchOptions::Parse(arguments);
    if (!parsed.options) {
        Log::Error(parsed.error + "; " + LaunchOptions::Usage);
        exitCode = 2;
        return std::nullopt;
    }
    if (parsed.options->help) {
        std::fputs(LaunchOptions::Help, stdout);
        exitCode = 0;
        return std::nullopt;
    }
    // Reached only when the program is going to run; a refused command line and a request for help
    // have returned by now.
    HandInPlatformFolders();
    Log::Info("Game data in " + DataFolder::Path().string());
    return parsed.options;
}

// Headless runs decode downloaded pictures the same way as windowed ones.
void InstallImageDecoder(Runtime& runtime) { runtime.SetService<ImageDecoder>(std::make_shared<SdlImageDecoder>()); }

int Run(Runtime& runtime, const LaunchOptions& options, const std::function<std::string()>& describeState)
{
    if (options.headless) {
        return RunHeadless(runtime, options.frames, describeState);
    }
    return RunWindowed(runtime);
}

}

int RunApp(Runtime& runtime, int argc, const char* const* argv, const std::function<std::string()>& describeState)
{
    int exitCode = 0;
    const auto options = ReadCommandLine(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    InstallImageDecoder(runtime);
    return Run(runtime, *options, describeState);
}

int RunApp(int argc, const char* const* argv, const AppDefinition& app)
{
    int exitCode = 0;
    const auto options = ReadCommandLine(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    RuntimeOptions runtimeOptions;
    // Taken from a running clock so that the seed differs from one start to the next.
    runtimeOptions.randomSeed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Runtime runtime(runtimeOptions);
    // Comes before setUp, so the decoder is already registered while the app loads its first
    // scene.
    InstallImageDecoder(runtime);
    if (app.setUp) {
        app.setUp(runtime);
    }
    return Run(runtime, *options, app.describeState);
}

}
