/*
 * Runs at most one transition per scene and lets the last request win. RequestScene notes what is
 * wanted and starts a routine if none is running; when the routine ends, FinishTransition compares
 * the wish with the loaded flag and starts the opposite routine if they differ. The slot is looked
 * up by name at each step, so the three names have to stay fixed while a transition runs.
 */
#include "game/managers/ManageScene.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace Managers {

ManageScene::SceneSlot* ManageScene::SlotFor(const std::string& sceneName)
{
    if (sceneName == upgradeSceneName) {
        return &_upgrade;
    }
    if (sceneName == bossMenuSceneName) {
        return &_bossMenu;
    }
    if (sceneName == tutorialSceneName) {
        return &_tutorial;
    }
    return nullptr;
}

void ManageScene::RequestScene(const std::string& sceneName, bool load)
{
    SceneSlot* slot = SlotFor(sceneName);
    if (slot == nullptr) {
        return;
    }
    // Noted even during a transition: load, unload and load again in quick succession end with the
    // wish equal to the flag, so nothing more is started.
    slot->wanted = load;
    if (slot->transition == Transition::None && *slot->loadedFlag != load) {
        StartTransition(sceneName, load);
    }
}

void ManageScene::StartTransition(const std::string& sceneName, bool load)
{
    SceneSlot* slot = SlotFor(sceneName);
    // Marked before the routine starts, because a refused load clears the mark itself.
    slot->transition = load ? Transition::Loading : Transition::Unloading;
    StartRoutine(load ? LoadSceneAdditively(sceneName) : UnloadScene(sceneName));
}

// The name is taken by value, as the coroutine can outlive the string the caller passed.
Engine::Routine ManageScene::LoadSceneAdditively(std::string sceneName)
{
    auto operation = Engine::Runtime::Current().Scenes().LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    if (!operation) {
        Engine::Log::Error("Scene '" + sceneName + "' is not part of the game and cannot be loaded.");
        SlotFor(sceneName)->transition = Transition::None;
        // Dropping the wish and skipping FinishTransition keeps a failed load from being retried
        // until the next request.
        SlotFor(sceneName)->wanted = false;
        co_return;
    }
    while (!operation->IsDone()) {
        co_await Engine::NextFrame();
    }
    SetSceneLoadedState(sceneName, true);
    SetSceneActive(sceneName, true);
    FinishTransition(sceneName);
}

Engine::Routine ManageScene::UnloadScene(std::string sceneName)
{
    auto operation = Engine::Runtime::Current().Scenes().UnloadSceneAsync(sceneName);
    // No operation means there is nothing to wait for, and the scene counts as unloaded.
    while (operation && !operation->IsDone()) {
        co_await Engine::NextFrame();
    }
    SetSceneLoadedState(sceneName, false);
    FinishTransition(sceneName);
}

void ManageScene::FinishTransition(const std::string& sceneName)
{
    SceneSlot* slot = SlotFor(sceneName);
    slot->transition = Transition::None;
    if (slot->wanted != *slot->loadedFlag) {
        StartTransition(sceneName, slot->wanted);
    }
}

void ManageScene::SetSceneLoadedState(const std::string& sceneName, bool isLoaded)
{
    if (SceneSlot* slot = SlotFor(sceneName)) {
        *slot->loadedFlag = isLoaded;
    }
}

void ManageScene::SetSceneActive(const std::string& sceneName, bool active)
{
    Engine::Scene* scene = Engine::Runtime::Current().Scenes().GetSceneByName(sceneName);
    if (scene == nullptr) {
        return;
    }
    for (Engine::GameObject* root : scene->RootObjects()) {
        root->SetActive(active);
    }
}

}
