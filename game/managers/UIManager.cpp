/*
 * Switches the screen between the game's modes. ChangeUIType numbers the request, hides the common
 * panels, puts the tabs back and hands over to the code for the new mode, which shows what it
 * needs. The menu handlers wait for ManageScene before they show anything, so each carries its
 * request number and gives up after the wait if IsCurrent turns it down. Setup, battle and end
 * screens are shown without a wait. Two flags remember whether the upgrade or the boss scene was
 * opened, so that it can be unloaded later.
 */
#include "game/managers/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/core/Visibility.h"
#include "game/core/references/ComponentReferences.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/EthernetCheckerManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/ManageScene.h"
#include "game/managers/UpgradeManager.h"
#include "game/systems/GrenadeTargetingVisuals.h"
#include "game/tutorial/TutorialManager.h"

#include <stdexcept>

namespace Managers {
namespace {

bool TutorialActive()
{
    const Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
    return tutorial != nullptr && tutorial->tutorialActive;
}

void VibrateLight()
{
    if (GameManager* game = GameManager::Instance()) {
        game->DoVibrateLight();
    }
}

}

void UIManager::ChangeUIType(UITypes newUI)
{
    // Checked before any effect, so a bad value leaves the screen as it was.
    if (static_cast<std::uint32_t>(newUI) > static_cast<std::uint32_t>(UITypes::Test)) {
        // The unsigned cast catches negative values as well: -1 becomes 4294967295. A new type
        // with a value above Test would end up here.
        throw std::out_of_range("newUI");
    }
    CurrentUIType = newUI;
    // Raised before the new handler starts, so an older menu handler still waiting holds a smaller
    // number than _request.
    ++_request;
    SwitchOffAllPanels();
    ResetButtons();
    switch (newUI) {
    case UITypes::MainMenu: HandleMainMenu(_request).Forget(); break;
    case UITypes::Setup:
    case UITypes::BossSetup: HandleSetup(newUI); break;
    case UITypes::Battle:
    case UITypes::BossBattle: HandleBattle(newUI); break;
    case UITypes::Upgrade: HandleUpgrade(_request).Forget(); break;
    case UITypes::BossMenu: HandleBossMenu(_request).Forget(); break;
    case UITypes::Victory:
    case UITypes::BossVictory:
    case UITypes::Defeat:
    case UITypes::BossDefeat: HandleEndGame(); break;
    case UITypes::Test:
        if (const Core::ObjectReferences* references = Core::ObjectReferences::Instance()) {
            Core::Show(references->winPanel, true);
        }
        break;
    }
}

// Leaves out mainBottomTabContainer, mainMenuGroup, deleteButton and adEnergyButtonContainer.
// Those keep their state until a handler sets them: HandleBattle, for instance, does not touch the
// first two and finds them as the previous screen left them.
void UIManager::SwitchOffAllPanels()
{
    const Core::ObjectReferences* references = Core::ObjectReferences::Instance();
    if (references == nullptr) {
        return;
    }
    Core::Show(references->placementLine, false);
    Core::Show(references->battleSetupContainer, false);
    Core::Show(references->skillAreaContainer, false);
    Core::Show(references->coinTextContainer, false);
    Core::Show(references->unitCapacityContainer, false);
    Core::Show(references->difficultyTextContainer, false);
    Core::Show(references->winPanel, false);
    Core::Show(references->settingsButton, false);
    Core::Show(references->settingsPanel, false);
    Core::Show(references->backgroundBlurButton, false);
}

void UIManager::ResetButtons()
{
    const Core::ComponentReferences* components = Core::ComponentReferences::Instance();
    if (components == nullptr) {
        return;
    }
    DoButtonReverseAnimation(battleMenuImage.Get(), components->battleTabImage.Get());
    DoButtonReverseAnimation(upgradesMenuImage.Get(), components->upgradesTabImage.Get());
    DoButtonReverseAnimation(bossMenuImage.Get(), components->bossTabImage.Get());
}

Engine::Task<void> UIManager::HandleMainMenu(std::uint64_t request)
{
    CloseUpgradeOrBossScene();
    auto sceneReady = Engine::WaitUntil([this, request] {
               const ManageScene* scenes = ManageScene::Instance();
               return !IsCurrent(request) || scenes == nullptr || !scenes->isUpgradeSceneLoaded ||
                      !scenes->isBossMenuSceneLoaded;
           }).BoundTo(this);
    co_await sceneReady;
    // The wait also ends for an outdated request, and showing the main menu then would disturb the
    // newer screen.
    if (!IsCurrent(request)) {
        co_return;
    }
    VibrateLight();
    if (const Core::ObjectReferences* references = Core::ObjectReferences::Instance()) {
        Core::Show(references->mainBottomTabContainer, true);
        Core::Show(references->mainMenuGroup, true);
        Core::Show(references->coinTextContainer, true);
    }
    if (const Core::ComponentReferences* components = Core::ComponentReferences::Instance()) {
        DoButtonAnimation(battleMenuImage.Get(), components->battleTabImage.Get());
    }
}

void UIManager::HandleSetup(UITypes newUI)
{
    VibrateLight();
    const Core::ObjectReferences* references = Core::ObjectReferences::Instance();
    if (references == nullptr) {
        return;
    }
    Core::Show(references->placementLine, true);
    Core::Show(references->battleSetupContainer, true);
    Core::Show(references->unitCapacityContainer, true);
    // Set both ways, because SwitchOffAllPanels does not reset this button.
    Core::Show(references->deleteButton, !TutorialActive());
    Core::Show(references->mainMenuGroup, false);
    Core::Show(references->mainBottomTabContainer, false);
    // No else branch is needed: ChangeUIType had the text hidden before this handler ran.
    if (newUI != UITypes::BossSetup) {
        Core::Show(references->difficultyTextContainer, true);
    }
}

void UIManager::HandleBattle(UITypes newUI)
{
    CloseUpgradeOrBossScene();
    VibrateLight();
    const Core::ObjectReferences* references = Core::ObjectReferences::Instance();
    if (references == nullptr) {
        return;
    }
    Core::Show(references->skillAreaContainer, true);
    const EthernetCheckerManager* network = EthernetCheckerManager::Instance();
    // A missing checker counts as unreachable and hides adEnergyButtonContainer.
    const bool reachable = network != nullptr && network->isEthernetReachable;
    Core::Show(references->adEnergyButtonContainer, !TutorialActive() && reachable);
    Core::Show(references->coinTextContainer, true);
    Core::Show(references->difficultyTextContainer, newUI == UITypes::Battle);
    Core::Show(references->settingsButton, true);
}

Engine::Task<void> UIManager::HandleUpgrade(std::uint64_t request)
{
    // The load is requested before the wait, so that the settled check concerns the scene being
    // opened.
    OpenUpgradeScene();
    co_await HandleMenu(request, &ManageScene::IsUpgradeSceneSettled, upgradesMenuImage, &Core::ComponentReferences::upgradesTabImage);
}

Engine::Task<void> UIManager::HandleBossMenu(std::uint64_t request)
{
    OpenBossMenuScene();
    co_await HandleMenu(request, &ManageScene::IsBossMenuSceneSettled, bossMenuImage, &Core::ComponentReferences::bossTabImage);
}

// Shared tail of both scene menus. The member pointers select which ManageScene check ends the
// wait and which tab image changes. The icon's handle is passed by value, so the coroutine has its
// own copy and resolves it only after the wait.
Engine::Task<void> UIManager::HandleMenu(std::uint64_t request, bool (ManageScene::*settled)() const, Engine::Handle<Engine::GameObject> tabIcon,
                                         Engine::Handle<Engine::Image> Core::ComponentReferences::*tabImage)
{
    auto sceneReady = Engine::WaitUntil([this, request, settled] {
                          // Looked up on each check, so the wait ends once there is no ManageScene
                          // instead of going on without one.
                          const ManageScene* scenes = ManageScene::Instance();
                          return !IsCurrent(request) || scenes == nullptr || (scenes->*settled)();
                      }).BoundTo(this);
    co_await sceneReady;
    if (!IsCurrent(request)) {
        co_return;
    }
    VibrateLight();
    if (const Core::ComponentReferences* components = Core::ComponentReferences::Instance()) {
        DoButtonAnimation(tabIcon.Get(), (components->*tabImage).Get());
    }
    if (const Core::ObjectReferences* references = Core::ObjectReferences::Instance()) {
        Core::Show(references->mainBottomTabContainer, true);
        Core::Show(references->mainMenuGroup, false);
    }
}

// Victory and defeat share this path and the same winPanel.
void UIManager::HandleEndGame()
{
    if (const Core::ObjectReferences* references = Core::ObjectReferences::Instance()) {
        Core::Show(references->winPanel, true);
        Core::Show(references->mainBottomTabContainer, true);
    }
    if (GameManager* game = GameManager::Instance()) {
        game->SetMainMenuText();
    }
    if (Systems::GrenadeTargetingVisuals* targeting = Systems::GrenadeTargetingVisuals::Instance()) {
        // The targeting visuals are not among the panels hidden on each change, so they are taken
        // down here.
        targeting->HideTargeting();
    }
}

void UIManager::OpenUpgradeScene()
{
    ManageScene* scenes = ManageScene::Instance();
    if (scenes == nullptr) {
        return;
    }
    // Opening leaves only its own flag set: the boss scene's flag is cleared along with its
    // unload, and OpenBossMenuScene does the mirror image. CloseUpgradeOrBossScene relies on this
    // when it unloads just one scene.
    _isInUpgradeMenu = true;
    scenes->LoadUpgradeScene();
    if (_isInBossMenu) {
        scenes->UnloadBossMenuScene();
        _isInBossMenu = false;
    }
}

void UIManager::OpenBossMenuScene()
{
    ManageScene* scenes = ManageScene::Instance();
    if (scenes == nullptr) {
        return;
    }
    _isInBossMenu = true;
    scenes->LoadBossMenuScene();
    if (_isInUpgradeMenu) {
        scenes->UnloadUpgradeScene();
        _isInUpgradeMenu = false;
    }
}

void UIManager::CloseUpgradeOrBossScene()
{
    ManageScene* scenes = ManageScene::Instance();
    if (scenes == nullptr) {
        return;
    }
    if (_isInUpgradeMenu) {
        scenes->UnloadUpgradeScene();
        _isInUpgradeMenu = false;
    } else if (_isInBossMenu) {
        scenes->UnloadBossMenuScene();
        _isInBossMenu = false;
    }
}

void UIManager::DoButtonAnimation(Engine::GameObject* image, Engine::Image* backgroundImage)
{
    // Index 1 of bgImages is the selected background; the reverse animation uses index 0 and
    // brings scale and height back to 1 and 0.
    AnimateTab(image, backgroundImage, 1, TabSelectedScale, TabRaise);
}

void UIManager::DoButtonReverseAnimation(Engine::GameObject* image, Engine::Image* backgroundImage)
{
    AnimateTab(image, backgroundImage, 0, 1.0f, 0.0f);
}

void UIManager::AnimateTab(Engine::GameObject* image, Engine::Image* backgroundImage, std::size_t background, float scale,
                           float raise)
{
    // Done before the icon check and only for an index bgImages has, so with a single sprite the
    // selected tab keeps its background and its icon still animates.
    if (backgroundImage != nullptr && background < bgImages.size()) {
        backgroundImage->SetSprite(bgImages[background]);
    }
    if (image == nullptr) {
        return;
    }
    Engine::Transform& transform = image->GetTransform();
    // The move goes to a fixed local point, not by an offset, so selecting a tab repeatedly does
    // not raise its icon further. _moveSequence holds just the latest sequence: after ResetButtons
    // with all icons present, the one for the boss tab.
    _moveSequence = Engine::Tweens::CreateSequence()
                        .Append(Engine::Tweens::Scale(transform, {scale, scale, scale}, TabAnimationSeconds)
                                    .SetEase(Engine::Ease::OutQuad))
                        .Join(Engine::Tweens::LocalMove(transform, {0.0f, raise, 0.0f}, TabAnimationSeconds))
                        .SetEase(Engine::Ease::Linear)
                        .SetTarget(*image);
}

// Start does not wait for the load, so code that runs after it cannot count on the upgrades being
// there yet.
void UIManager::Start() { LoadUpgradesAsync().Forget(); }

Engine::Task<void> UIManager::LoadUpgradesAsync()
{
    if (UpgradeManager* upgrades = UpgradeManager::Instance()) {
        co_await upgrades->LoadUpgrades();
    }
}

}
