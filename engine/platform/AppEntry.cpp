#include "engine/platform/AppEntry.h"

#include "engine/log/Log.h"
#include "engine/platform/LaunchOptions.h"

#include <string>
#include <vector>

namespace Engine {

int RunApp(Runtime& runtime, int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index) {
        arguments.emplace_back(argv[index]);
    }
    const auto parsed = LaunchOptions::Parse(arguments);
    if (!parsed.options) {
        Log::Error(parsed.error + "; " + LaunchOptions::Usage);
        return 2;
    }
    if (parsed.options->headless) {
        return RunHeadless(runtime, parsed.options->frames);
    }
    return RunWindowed(runtime);
}

}
