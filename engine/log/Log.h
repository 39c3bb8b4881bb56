#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Every message goes to each sink; the console sink is installed by default.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // Inside a catch block: logs the caught error as "<context>: <what>", or the context alone for an
    // error that is not a std::exception.
    static void CaughtError(std::string_view context);

    [[nodiscard]] static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetConsoleEnabled(bool enabled);
};

}
