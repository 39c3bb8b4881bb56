/*
 * Registers a log sink for the object's lifetime and gathers messages under a mutex, while the
 * queries filter copies of the list.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace TestSupport {

LogCapture::LogCapture()
{
    // The sink holds this, so the destructor has to remove it before the members go.
    _sink = Engine::Log::AddSink([this](Engine::LogLevel level, const std::string& text) {
        std::lock_guard lock(_mutex);
        _messages.push_back({level, text});
    });
}

LogCapture::~LogCapture() { Engine::Log::RemoveSink(_sink); }

std::vector<LogCapture::Message> LogCapture::Messages() const
{
    std::lock_guard lock(_mutex);
    return _messages;
}

std::vector<std::string> LogCapture::Texts(Engine::LogLevel level) const
{
    std::vector<std::string> texts;
    // Works on a snapshot, so the lock is free during the filtering and later messages are not
    // seen.
    for (const auto& message : Messages()) {
        if (message.level == level) {
            texts.push_back(message.text);
        }
    }
    return texts;
}

bool LogCapture::Contains(Engine::LogLevel level, const std::string& fragment) const
{
    // An empty fragment matches as soon as the level has one message.
    const auto texts = Texts(level);
    return std::any_of(texts.begin(), texts.end(),
                       [&fragment](const std::string& text) { return text.find(fragment) != std::string::npos; });
}

void LogCapture::Clear()
{
    std::lock_guard lock(_mutex);
    _messages.clear();
}

}
