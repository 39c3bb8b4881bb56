/*
 * Plays a set number of headless frames and prints one summary line. The line is made in the
 * callback that Run calls before the quit event and the shutdown, so describeState looks at a
 * runtime that is still up.
 */
#include "engine/platform/headless/RunHeadless.h"

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"

#include <cstdio>

namespace Engine {

int RunHeadless(Runtime& runtime, int frames, const std::function<std::string()>& describeState)
{
    HeadlessPlatform platform(runtime);
    return platform.Run(frames, [&runtime, &describeState](int stepped) {
        const std::string state = describeState ? describeState() : std::string("unknown");
        std::printf("Headless run: %d frames, %.2f simulated seconds, final game state %s\n", stepped,
                    static_cast<double>(stepped) * static_cast<double>(runtime.FixedDeltaTime()), state.c_str());
        std::fflush(stdout);
    });
}

}
