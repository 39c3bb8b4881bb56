#pragma once

#include <functional>
#include <optional>

namespace Engine {

// Measures the time between frames and, when nothing else paces the loop (vertical sync off),
// waits out the rest of each frame's share of the target rate. Deadlines advance by whole periods
// so the rate holds on average even though each wait overshoots a little.
class FramePacer {
public:
    struct TimeSource {
        std::function<double()> now;
        std::function<void(double deadline)> waitUntil;
    };

    FramePacer(TimeSource source, float firstDeltaTime, float maxDeltaTime);

    // Seconds since the previous frame began, clamped to maxDeltaTime so that a stall (a dragged
    // window, a debugger) does not become one huge step; the first frame gets firstDeltaTime.
    [[nodiscard]] float BeginFrame();
    // Waits for the next frame's deadline at the rate; no wait for a rate of 0 or less.
    void WaitForNextFrame(int framesPerSecond);

    // The rate to pace to: none while vertical sync paces the loop; the target when set; 60 when
    // vertical sync was asked for but the renderer cannot do it.
    [[nodiscard]] static int PacingRate(int targetFrameRate, bool vSyncRequested, bool vSyncActive);

    // A steady clock and a wait that sleeps most of the way and spins the last millisecond.
    [[nodiscard]] static TimeSource SystemTime();

private:
    TimeSource _source;
    float _firstDeltaTime;
    float _maxDeltaTime;
    std::optional<double> _frameStart;
    std::optional<double> _deadline;
    int _rate = 0;
};

}
