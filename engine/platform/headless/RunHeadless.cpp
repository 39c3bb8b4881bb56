#include "engine/platform/AppEntry.h"

#include "engine/platform/headless/HeadlessPlatform.h"

namespace Engine {

int RunHeadless(Runtime& runtime, int frames)
{
    HeadlessPlatform platform(runtime);
    return platform.Run(frames);
}

}
