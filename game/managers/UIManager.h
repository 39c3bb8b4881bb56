#pragma once

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "game/core/Singleton.h"

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class Image;
}

namespace Core {
class ComponentReferences;
}

namespace Managers {

class ManageScene;

// Turns the game state into what the main screen shows: panels, the selected bottom tab and the
// menu scene loaded beside the main scene.
class UIManager : public Core::Singleton<UIManager> {
public:
    enum class UITypes : std::int32_t {
        MainMenu = 0,
        Setup = 1,
        Battle = 2,
        BossBattle = 3,
        Victory = 4,
        BossVictory = 5,
        Upgrade = 6,
        BossMenu = 7,
        BossSetup = 8,
        Defeat = 9,
        BossDefeat = 10,
        Test = 11,
    };

    static constexpr float TabSelectedScale = 1.4f;
    static constexpr float TabRaise = 10.0f;
    static constexpr float TabAnimationSeconds = 0.3f;

    UITypes CurrentUIType = UITypes::MainMenu;

    Engine::Handle<Engine::GameObject> battleMenuImage;
    Engine::Handle<Engine::GameObject> upgradesMenuImage;
    Engine::Handle<Engine::GameObject> bossMenuImage;
    std::vector<Engine::SpriteRef> bgImages;

    // Throws std::out_of_range naming "newUI" for a value outside 0 to 11 and changes nothing then.
    void ChangeUIType(UITypes newUI);

protected:
    void Start() override;

private:
    static void SwitchOffAllPanels();
    void ResetButtons();
    Engine::Task<void> HandleMainMenu(std::uint64_t request);
    void HandleSetup(UITypes newUI);
    void HandleBattle(UITypes newUI);
    Engine::Task<void> HandleUpgrade(std::uint64_t request);
    Engine::Task<void> HandleBossMenu(std::uint64_t request);
    // The menu tabs: once the menu's scene has loaded for good (and the request is still the latest), select the tab.
    Engine::Task<void> HandleMenu(std::uint64_t request, bool (ManageScene::*settled)() const, Engine::Handle<Engine::GameObject> tabIcon,
                                  Engine::Handle<Engine::Image> Core::ComponentReferences::*tabImage);
    static void HandleEndGame();
    void CloseUpgradeOrBossScene();
    void OpenUpgradeScene();
    void OpenBossMenuScene();
    void DoButtonAnimation(Engine::GameObject* image, Engine::Image* backgroundImage);
    void DoButtonReverseAnimation(Engine::GameObject* image, Engine::Image* backgroundImage);
    void AnimateTab(Engine::GameObject* image, Engine::Image* backgroundImage, std::size_t background, float scale, float raise);
    // True while the request that started a handler is still the latest one.
    [[nodiscard]] bool IsCurrent(std::uint64_t request) const { return request == _request; }
    Engine::Task<void> LoadUpgradesAsync();

    Engine::Sequence _moveSequence;
    bool _isInUpgradeMenu = false;
    bool _isInBossMenu = false;
    std::uint64_t _request = 0;
};

}
