/*
 * Registers one scene, the formation tool, with the scene app and returns its result as exit code.
 */
#include "content/scenes/formationtool/FormationToolScene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SceneApp.h"

int main(int argc, char** argv)
{
    return Engine::RunSceneApp(argc, argv, [](Engine::SceneManager& scenes) {
        scenes.RegisterScene(Content::FormationToolScene::Name, Content::FormationToolScene::Build);
    });
}
