/*
 * Times frames and holds them to a rate. BeginFrame records when the frame began and returns the
 * step since the one before; WaitForNextFrame, called later in the same frame, builds its first
 * deadline on that record.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace Engine {

FramePacer::FramePacer(TimeSource source, float firstDeltaTime, float maxDeltaTime)
    : _source(std::move(source)), _firstDeltaTime(firstDeltaTime), _maxDeltaTime(maxDeltaTime)
{
}

float FramePacer::BeginFrame()
{
    const double now = _source.now();
    const auto previous = std::exchange(_frameStart, now);
    if (!previous) {
        return _firstDeltaTime;
    }
    return static_cast<float>(std::clamp(now - *previous, 0.0, static_cast<double>(_maxDeltaTime)));
}

void FramePacer::WaitForNextFrame(int framesPerSecond)
{
    if (framesPerSecond <= 0 || !_frameStart) {
        // Dropping the deadline makes pacing start afresh from the current frame once a rate is
        // set again.
        _deadline.reset();
        return;
    }
    const double period = 1.0 / framesPerSecond;
    const double now = _source.now();
    if (!_deadline || framesPerSecond != _rate) {
        _deadline = *_frameStart + period;
    } else {
        *_deadline += period;
    }
    _rate = framesPerSecond;
    // More than a frame behind: start afresh rather than rushing frames out to catch up.
    if (*_deadline < now - period) {
        // At 50 frames a second, a deadline of 1.00 seen at 1.03 is older than 1.01, so it moves
        // to 1.03: no wait now, and the next is due at 1.05.
        _deadline = now;
    }
    if (*_deadline > now) {
        _source.waitUntil(*_deadline);
    }
}

int FramePacer::PacingRate(int targetFrameRate, bool vSyncRequested, bool vSyncActive)
{
    constexpr int FallbackRate = 60;
    // Tested first, so a target rate has no effect while vertical sync is active.
    if (vSyncActive) {
        return 0;
    }
    if (targetFrameRate > 0) {
        return targetFrameRate;
    }
    return vSyncRequested ? FallbackRate : 0;
}

FramePacer::TimeSource FramePacer::SystemTime()
{
    using Clock = std::chrono::steady_clock;
    const auto origin = Clock::now();
    auto now = [origin] { return std::chrono::duration<double>(Clock::now() - origin).count(); };
    auto waitUntil = [now](double deadline) {
        // A sleep may wake late, so it aims short and the loop below polls the clock for the
        // remainder.
        constexpr double SpinMargin = 0.001;
        const double sleepFor = deadline - now() - SpinMargin;
        if (sleepFor > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(sleepFor));
        }
        while (now() < deadline) {
            std::this_thread::yield();
        }
    };
    return {now, waitUntil};
}

}
