// Runs the game headless on a data folder until crash reporting is on, reports "armed", then crashes:
// "signal" by a fatal signal, "exception" by an error that nothing catches.
#include "engine/core/Runtime.h"
#include "engine/platform/desktop/FileCrashReporting.h"
#include "engine/prefs/Preferences.h"
#include "tests/support/GameWorld.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER signal|exception\n", argv[0]);
        return 2;
    }
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const std::string how = argv[2];
    TestSupport::GameWorld world{std::filesystem::path(argv[1])};
    Engine::Preferences::SetInt("FirstTime", 0);
    world.LoadMainScene();
    auto* reporting = dynamic_cast<Engine::FileCrashReporting*>(world.Runtime().GetService<Engine::CrashReporting>());
    if (reporting == nullptr || !world.StepUntil([reporting] { return reporting->IsReporting(); }, 600)) {
        std::fprintf(stderr, "crash reporting did not start\n");
        return 3;
    }
    world.Step(2);
    std::printf("armed\n");
    std::fflush(stdout);
    if (how == "signal") {
        std::raise(SIGSEGV);
    } else {
        throw std::runtime_error("the probe's battle state broke");
    }
    return 4;
}
