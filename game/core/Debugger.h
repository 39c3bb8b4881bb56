#pragma once

#include "engine/math/Color.h"

#include <string>

namespace Core {

// Developers' log lines: the message in one colour and every number in it in another, written with
// the console's colour tags. Every call logs.
class Debugger {
public:
    Debugger() = delete;

    static inline Engine::Color textColor{0.0f, 1.0f, 0.0f, 1.0f};
    static inline Engine::Color variableColor{1.0f, 0.0f, 0.0f, 1.0f};

    static void Log(const std::string& message);
    // Wraps each number (optional minus sign, digits, optional point and digits) in the number colour.
    [[nodiscard]] static std::string ColorNumbers(const std::string& input);
    // Six upper-case hexadecimal digits, red, green and blue, without alpha.
    [[nodiscard]] static std::string ToHexRgb(Engine::Color color);
};

}
