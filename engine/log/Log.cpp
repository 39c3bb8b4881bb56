/*
 * Hands each message to stderr, when the console is on, and then to the registered sinks in the
 * order they were added. One mutex guards the shared settings and sink list; Write copies what it
 * needs under it and does its output after letting go.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool console = true;
};

LogState& State()
{
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    const std::string text(message);
    std::vector<SinkEntry> sinks;
    bool console = false;
    {
        // The lock ends before the sinks run, so a sink may call AddSink or RemoveSink without
        // deadlocking on this non-recursive mutex. A sink removed meanwhile can still get this
        // message from the copy.
        std::lock_guard lock(State().mutex);
        sinks = State().sinks;
        console = State().console;
    }
    if (console) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    }
    for (auto& entry : sinks) {
        entry.sink(level, text);
    }
}

void Log::CaughtError(std::string_view context)
{
    try {
        // Rethrows the error being handled to learn its type; outside a catch block this ends the
        // program through std::terminate.
        throw;
    } catch (const std::exception& exception) {
        Error(std::string(context) + ": " + exception.what());
    } catch (...) {
        Error(context);
    }
}

int Log::AddSink(Sink sink)
{
    std::lock_guard lock(State().mutex);
    const int id = State().nextId++;
    State().sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id)
{
    std::lock_guard lock(State().mutex);
    std::erase_if(State().sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

void Log::SetConsoleEnabled(bool enabled)
{
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

}
