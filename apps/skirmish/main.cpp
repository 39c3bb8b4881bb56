#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppEntry.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiRenderer.h"

#include <chrono>

int main(int argc, char** argv)
{
    Engine::RuntimeOptions options;
    options.randomSeed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Engine::Runtime runtime(options);
    // The world pass starts each frame, so it goes first and the interface draws over it.
    Engine::WorldRenderer::Install(runtime);
    Engine::UiRenderer::Install(runtime);
    Content::RegisterScenes(runtime.Scenes());
    runtime.Scenes().LoadScene(0);
    return Engine::RunApp(runtime, argc, argv);
}
