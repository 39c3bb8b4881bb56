/*
 * Opens the SDL platform and runs the runtime in it; when opening fails, logs the reason and
 * leaves the runtime untouched.
 */
#include "engine/platform/sdl/AppEntry.h"

#include "engine/log/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace Engine {

int RunWindowed(Runtime& runtime)
{
    SdlPlatform platform;
    if (!platform.Open()) {
        Log::Error(platform.ErrorMessage() + "; skirmish --headless --frames N runs without one");
        return 1;
    }
    return platform.Run(runtime);
}

}
