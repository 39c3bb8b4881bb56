#include "engine/platform/SceneApp.h"

#include "engine/core/Runtime.h"
#include "engine/platform/AppEntry.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiRenderer.h"

#include <chrono>

namespace Engine {

int RunSceneApp(int argc, const char* const* argv, const std::function<void(SceneManager&)>& registerScenes)
{
    RuntimeOptions options;
    options.randomSeed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Runtime runtime(options);
    // The world pass starts each frame, so it goes first and the interface draws over it.
    WorldRenderer::Install(runtime);
    UiRenderer::Install(runtime);
    registerScenes(runtime.Scenes());
    runtime.Scenes().LoadScene(0);
    return RunApp(runtime, argc, argv);
}

}
