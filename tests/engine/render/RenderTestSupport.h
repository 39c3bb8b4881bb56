/*
 * Two scope guards for render tests: each changes global engine state when built and undoes that
 * when it goes out of scope.
 */
#pragma once

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

#include <string>
#include <vector>

namespace RenderTests {

// Collects the errors logged while it lives.
class ErrorCapture {
public:
    ErrorCapture()
        : _sink(Engine::Log::AddSink([this](Engine::LogLevel level, const std::string& message) {
              // Other levels are dropped, so a test can count errors without warnings getting in.
              if (level == Engine::LogLevel::Error) {
                  errors.push_back(message);
              }
          }))
    {
    }
    ~ErrorCapture() { Engine::Log::RemoveSink(_sink); }
    // The sink holds this object's address and is removed once, so a copy must not exist.
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::vector<std::string> errors;

private:
    int _sink;
};

// Sets the screen for a test and puts the previous one back.
class ScreenSizeScope {
public:
    // The old size is read before the body replaces it. Nested scopes therefore unwind correctly.
    ScreenSizeScope(int width, int height) : _width(Engine::Screen::Width()), _height(Engine::Screen::Height())
    {
        Engine::Screen::SetSize(width, height);
    }
    ~ScreenSizeScope() { Engine::Screen::SetSize(_width, _height); }
    ScreenSizeScope(const ScreenSizeScope&) = delete;
    ScreenSizeScope& operator=(const ScreenSizeScope&) = delete;

private:
    int _width;
    int _height;
};

}
