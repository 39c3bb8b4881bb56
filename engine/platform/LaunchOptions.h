#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct LaunchParseResult;

// What the command line asks for: the window (default), or `--headless --frames N` to run N frames
// with no window.
struct LaunchOptions {
    bool headless = false;
    int frames = 0;

    // The arguments after the program name.
    [[nodiscard]] static LaunchParseResult Parse(const std::vector<std::string>& arguments);
    static constexpr const char* Usage = "usage: skirmish [--headless --frames N]";
};

// The options, or nothing with the reason the command line was refused.
struct LaunchParseResult {
    std::optional<LaunchOptions> options;
    std::string error;
};

}
