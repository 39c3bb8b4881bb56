/*
 * Forwards each call to the clock of the current Runtime, so no time state is kept here.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

#include <cmath>

namespace Engine {

float Time::DeltaTime() { return Runtime::Current().GetClock().deltaTime; }
float Time::UnscaledDeltaTime() { return Runtime::Current().GetClock().unscaledDeltaTime; }
float Time::TimeScale() { return Runtime::Current().GetClock().timeScale; }
void Time::SetTimeScale(float scale)
{
    // NaN, infinity and negative scales all become 0, which stops scaled time: -2 gives 0, while
    // 0.5 stays 0.5.
    Runtime::Current().GetClock().timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}
double Time::ScaledTime() { return Runtime::Current().GetClock().scaledTime; }
double Time::RealtimeSinceStartup() { return Runtime::Current().GetClock().realTime; }
std::int64_t Time::FrameCount() { return Runtime::Current().GetClock().frameCount; }

}
