/*
 * Turns colours into hexadecimal digits and messages into tagged text, then passes the line to the
 * engine's log at info level.
 */
#include "game/core/Debugger.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace Core {
namespace {

// NaN counts as 0, so that a broken colour still gives two valid digits.
int Channel(float value)
{
    if (!(value > 0.0f)) {
        return 0;
    }
    // Clamps above 1 and rounds to nearest: 0.5 gives 127.5, so 128, written "80".
    return static_cast<int>(std::lround(std::min(value, 1.0f) * 255.0f));
}

}

std::string Debugger::ToHexRgb(Engine::Color color)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b}) {
        const int value = Channel(channel);
        hex += Digits[value / 16];
        hex += Digits[value % 16];
    }
    return hex;
}

std::string Debugger::ColorNumbers(const std::string& input)
{
    static const std::regex Number(R"((-?\d+(?:\.\d+)?))");
    return std::regex_replace(input, Number, "<color=#" + ToHexRgb(variableColor) + ">$&</color>");
}

void Debugger::Log(const std::string& message)
{
    // Numbers are tagged before the outer tag is added, so the digits of its own colour code are
    // not matched.
    Engine::Log::Info("<color=#" + ToHexRgb(textColor) + ">" + ColorNumbers(message) + "</color>");
}

}
