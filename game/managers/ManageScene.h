#pragma once

#include "engine/async/Routine.h"
#include "game/core/Singleton.h"

#include <string>

namespace Managers {

// Loads the menu scenes beside the main scene and unloads them, with one flag per scene that is true
// from the end of its load to the end of its unload. A request made while the opposite one is under
// way is queued, so a menu scene is never loaded twice nor left loaded behind another screen.
class ManageScene : public Core::Singleton<ManageScene> {
public:
    std::string upgradeSceneName = "UpgradeScene";
    std::string bossMenuSceneName = "BossMenuScene";
    std::string tutorialSceneName = "TutorialScene";

    bool isUpgradeSceneLoaded = false;
    bool isBossMenuSceneLoaded = false;
    bool isTutorialSceneLoaded = false;

    void LoadUpgradeScene() { RequestScene(upgradeSceneName, true); }
    void LoadBossMenuScene() { RequestScene(bossMenuSceneName, true); }
    void LoadTutorialScene() { RequestScene(tutorialSceneName, true); }
    void UnloadUpgradeScene() { RequestScene(upgradeSceneName, false); }
    void UnloadBossMenuScene() { RequestScene(bossMenuSceneName, false); }
    void UnloadTutorialScene() { RequestScene(tutorialSceneName, false); }

    // Loaded and staying so: no unload (or reload) of it is under way or queued.
    [[nodiscard]] bool IsUpgradeSceneSettled() const { return IsSettled(_upgrade); }
    [[nodiscard]] bool IsBossMenuSceneSettled() const { return IsSettled(_bossMenu); }

private:
    enum class Transition { None, Loading, Unloading };
    struct SceneSlot {
        bool* loadedFlag = nullptr;
        Transition transition = Transition::None;
        bool wanted = false;
    };

    void RequestScene(const std::string& sceneName, bool load);
    void StartTransition(const std::string& sceneName, bool load);
    [[nodiscard]] SceneSlot* SlotFor(const std::string& sceneName);
    [[nodiscard]] static bool IsSettled(const SceneSlot& slot)
    {
        return *slot.loadedFlag && slot.wanted && slot.transition == Transition::None;
    }
    Engine::Routine LoadSceneAdditively(std::string sceneName);
    Engine::Routine UnloadScene(std::string sceneName);
    void FinishTransition(const std::string& sceneName);
    void SetSceneLoadedState(const std::string& sceneName, bool isLoaded);
    void SetSceneActive(const std::string& sceneName, bool active);

    SceneSlot _upgrade{&isUpgradeSceneLoaded};
    SceneSlot _bossMenu{&isBossMenuSceneLoaded};
    SceneSlot _tutorial{&isTutorialSceneLoaded};
};

}
