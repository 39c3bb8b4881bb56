#include "content/scenes/Scenes.h"
#include "content/services/GameServices.h"
#include "engine/core/Runtime.h"
#include "engine/platform/sdl/SceneApp.h"
#include "engine/prefs/PreferencesFolder.h"
#include "game/managers/GameManager.h"

int main(int argc, char** argv)
{
    return Engine::RunSceneApp(argc, argv, Content::RegisterScenes, [] {
        // Looked up, not made: the accessor would create a game manager in the splash scene.
        const auto* game = Engine::Runtime::Current().FindFirstObjectByType<Managers::GameManager>();
        return game != nullptr ? Managers::GameManager::ToString(game->CurrentState()) : std::string("none (still in the splash)");
    }, [](Engine::Runtime& runtime) { Content::GameServices::Install(runtime, Engine::PreferencesFolder::Default()); });
}
