/*
 * Packs a scene program's callbacks into an AppDefinition and passes it to RunApp, which calls
 * setUp once it has made the runtime.
 */
#include "engine/platform/sdl/SceneApp.h"

#include "engine/core/Runtime.h"
#include "engine/platform/sdl/AppEntry.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiRenderer.h"

#include <utility>

namespace Engine {

int RunSceneApp(int argc, const char* const* argv, const std::function<void(SceneManager&)>& registerScenes,
                std::function<std::string()> describeState, std::function<void(Runtime&)> installServices)
{
    AppDefinition app;
    // Capturing by reference is enough, since RunApp uses setUp before it returns and both
    // parameters live until then.
    app.setUp = [&registerScenes, &installServices](Runtime& runtime) {
        // The world pass starts each frame, so it goes first and the interface draws over it.
        WorldRenderer::Install(runtime);
        UiRenderer::Install(runtime);
        registerScenes(runtime.Scenes());
        if (installServices) {
            installServices(runtime);
        }
        runtime.Scenes().LoadScene(0);
    };
    app.describeState = std::move(describeState);
    return RunApp(argc, argv, app);
}

}
