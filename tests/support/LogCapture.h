#pragma once

#include "engine/log/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace TestSupport {

// Records every log message while it lives, so that a test can tell what the code reported.
class LogCapture {
public:
    struct Message {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<Message> Messages() const;
    [[nodiscard]] std::vector<std::string> Texts(Engine::LogLevel level) const;
    [[nodiscard]] bool Contains(Engine::LogLevel level, const std::string& fragment) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Message> _messages;
    int _sink = 0;
};

}
