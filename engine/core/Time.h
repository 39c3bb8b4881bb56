#pragma once

#include <cstdint>

namespace Engine {

// Frame time of the running game. Scaled time stops when the time scale is 0; real time does not.
class Time {
public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static double ScaledTime();
    [[nodiscard]] static double RealtimeSinceStartup();
    [[nodiscard]] static std::int64_t FrameCount();
};

struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double scaledTime = 0.0;
    double realTime = 0.0;
    std::int64_t frameCount = 0;
    // Set while the app is paused; the time scale is kept for when it goes on.
    bool paused = false;

    void Advance(float unscaledDelta)
    {
        unscaledDeltaTime = unscaledDelta;
        deltaTime = paused ? 0.0f : unscaledDelta * timeScale;
        scaledTime += deltaTime;
        realTime += unscaledDelta;
        ++frameCount;
    }
};

}
