/*
 * Turns the argument list into options or an error message. One pass reads from left to right and
 * stops at the first argument it cannot use; how the flags combine is checked only afterwards, so
 * their order does not matter.
 */
#include "engine/platform/LaunchOptions.h"

#include <charconv>

namespace Engine {
namespace {

LaunchParseResult Error(std::string message) { return {std::nullopt, std::move(message)}; }

std::optional<int> PositiveInt(const std::string& text)
{
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12x" stops before the x, an empty text or "+5" does not parse, and a number too big for an
    // int sets the error.
    if (error != std::errc{} || stop != end || value <= 0) {
        return std::nullopt;
    }
    return value;
}

}

LaunchParseResult LaunchOptions::Parse(const std::vector<std::string>& arguments)
{
    LaunchOptions options;
    bool framesGiven = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames") {
            if (index + 1 == arguments.size()) {
                return Error("--frames needs a number of frames");
            }
            // Steps over the value so that the loop does not read it as an argument of its own.
            const auto frames = PositiveInt(arguments[++index]);
            if (!frames) {
                return Error("--frames needs a whole number above 0, not \"" + arguments[index] + "\"");
            }
            options.frames = *frames;
            framesGiven = true;
        } else {
            return Error("unknown argument \"" + argument + "\"");
        }
    }
    // Help comes before the combination rules, so "--help --headless" succeeds without a frame
    // count.
    if (options.help) {
        return {LaunchOptions{.help = true}, {}};
    }
    if (options.headless && !framesGiven) {
        return Error("--headless needs --frames N");
    }
    if (!options.headless && framesGiven) {
        return Error("--frames works only with --headless");
    }
    return {options, {}};
}

}
