/*
 * Registers the stored clip table, then each scene as a name with its build function, passed on
 * without being called here.
 */
#include "content/scenes/Scenes.h"

#include "content/resources/StoredGameAssets.h"
#include "content/scenes/launcher/LauncherScene.h"
#include "content/scenes/main/MainScene.h"
#include "content/scenes/menus/MenuScenes.h"
#include "engine/core/SceneManager.h"

namespace Content {

void RegisterScenes(Engine::SceneManager& scenes)
{
    // The stored resources the scenes' components ask for.
    RegisterStoredGameAssets();
    scenes.RegisterScene(LauncherScene::Name, LauncherScene::Build);
    // Has to stay the second registration, since the order gives the main scene build index 1.
    scenes.RegisterScene(MainScene::Name, MainScene::Build);
    scenes.RegisterScene(MenuScenes::UpgradeSceneName, MenuScenes::BuildUpgradeScene);
    scenes.RegisterScene(MenuScenes::BossMenuSceneName, MenuScenes::BuildBossMenuScene);
}

}
