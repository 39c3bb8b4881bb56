#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct LaunchParseResult;

// What the command line asks for: the window (default), `--headless --frames N` to run N frames
// with no window, or `--help` for the usage.
struct LaunchOptions {
    bool headless = false;
    int frames = 0;
    bool help = false;

    // The arguments after the program name.
    [[nodiscard]] static LaunchParseResult Parse(const std::vector<std::string>& arguments);
    static constexpr const char* Usage = "usage: skirmish [--headless --frames N | --help]";
    static constexpr const char* Help =
        "usage: skirmish [--headless --frames N | --help]\n"
        "Without options the game opens its window.\n"
        "  --headless --frames N  run N frames without a window or a display, then quit\n"
        "  --help                 show this text\n"
        "Saved progress lives in the per-user data folder; SKIRMISH_DATA_DIR names another one.\n";
};

// The options, or nothing with the reason the command line was refused.
struct LaunchParseResult {
    std::optional<LaunchOptions> options;
    std::string error;
};

}
