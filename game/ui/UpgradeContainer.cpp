/*
 * Connects one upgrade row to the managers that own prices, levels and the wallet. Initialize
 * stores which group and item the row stands for, and every later lookup goes by those two ids. A
 * request from the row's UpgradeButton reaches PerformUpgrade, which tries the purchase and
 * branches to OnPurchased or OnRefused. The row keeps no price or level of its own: the texts are
 * read again from the upgrade group after a purchase.
 */
#include "game/ui/UpgradeContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/StringConstants.h"
#include "game/managers/GameManager.h"
#include "game/managers/SoundManager.h"
#include "game/managers/UpgradeGridManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UpgradeButton.h"
#include "game/ui/UpgradeTexts.h"

namespace UI {

using Core::StringConstants;
using Managers::SoundManager;

void UpgradeContainer::Start()
{
    if (UpgradeButton* button = upgradeButtonScr.Get()) {
        _requestSubscription = button->OnUpgradeRequested.Subscribe([this] { PerformUpgrade(); });
    }
}

void UpgradeContainer::OnDestroy()
{
    // The subscription captures this row by bare pointer, so it must be removed before the row
    // goes.
    if (UpgradeButton* button = upgradeButtonScr.Get(); button != nullptr && _requestSubscription != 0) {
        button->OnUpgradeRequested.Unsubscribe(_requestSubscription);
    }
    _shake.Stop(GetTransform());
}

void UpgradeContainer::Initialize(const std::string& upgradeName, const std::string& stat, const std::string& cost,
                                  const std::string& groupId, const std::string& upgradeKey)
{
    if (Engine::Text* label = upgradeNameText.Get()) {
        label->SetText(upgradeName);
    }
    if (Engine::Text* label = statText.Get()) {
        label->SetText(stat);
    }
    if (Engine::Text* label = costText.Get()) {
        label->SetText(cost);
    }
    // The ids must be stored before the two calls below, which look up the group and the price by
    // them. UpdateInfo then replaces the stat and cost texts set above; they stay only if the
    // group is not found.
    _groupId = groupId;
    _upgradeKey = upgradeKey;
    UpdateInfo();
    CheckInteractableOnce();
}

void UpgradeContainer::UpdateInfo()
{
    Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance();
    const Managers::UpgradeGroup* group = upgrades != nullptr ? upgrades->FindGroup(_groupId) : nullptr;
    if (group == nullptr) {
        return;
    }
    if (Engine::Text* label = statText.Get()) {
        label->SetText(UpgradeTexts::StatText(*group, _upgradeKey));
    }
    if (Engine::Text* label = costText.Get()) {
        label->SetText(UpgradeTexts::CostText(group->GetUpgradeCost(_upgradeKey)));
    }
}

void UpgradeContainer::SetInteractable(bool interactable)
{
    if (Engine::Button* button = upgradeButton.Get()) {
        button->SetInteractable(interactable);
    }
    if (Engine::GameObject* mask = interactableMask.Get()) {
        mask->SetActive(!interactable);
    }
}

void UpgradeContainer::CheckInteractableOnce()
{
    Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance();
    // The last argument is true here to ask whether the purchase is possible, and false in
    // PerformUpgrade to make it. Without a manager the row is not interactable.
    SetInteractable(upgrades != nullptr && upgrades->TryPurchase(_groupId, _upgradeKey, true));
}

// Blocks the button but leaves the mask as it is, unlike SetInteractable, which keeps the two in
// step.
void UpgradeContainer::DisableYourself()
{
    if (Engine::Button* button = upgradeButton.Get()) {
        button->SetInteractable(false);
    }
}

void UpgradeContainer::PerformUpgrade()
{
    Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance();
    if (upgrades != nullptr && upgrades->TryPurchase(_groupId, _upgradeKey, false)) {
        OnPurchased();
    } else {
        OnRefused();
    }
    // Done after a refusal as well as a purchase, since a price paid here can put other rows out
    // of reach.
    if (Managers::UpgradeGridManager* grid = Managers::UpgradeGridManager::Instance()) {
        grid->CheckContainerInteractable();
    }
}

void UpgradeContainer::OnPurchased()
{
    Managers::UpgradeGridManager* grid = Managers::UpgradeGridManager::Instance();
    if (grid != nullptr) {
        grid->UpdateCoinText();
    }
    UpdateInfo();
    // The attack rate row shows damage divided by attack rate, so its text is out of date as soon
    // as damage changes.
    if (grid != nullptr && _upgradeKey == StringConstants::Damage) {
        grid->RefreshAttackRateRows();
    }
    _shake.Play(GetTransform(), {costText, grid != nullptr ? grid->totalCoinText : Engine::Handle<Engine::Text>{}});
    // Damage and attack rate share one sound; every other item gets the health sound.
    const bool attackItem = _upgradeKey == StringConstants::Damage || _upgradeKey == StringConstants::AttackRate;
    SoundManager::PlayCue(attackItem ? SoundManager::Sound::AttackUpgrade : SoundManager::Sound::HealthUpgrade, 0.5f);
    if (Managers::GameManager* game = Managers::GameManager::Instance()) {
        game->DoVibrateLight();
    }
    const Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
    if (grid != nullptr && tutorial != nullptr && tutorial->tutorialActive) {
        grid->InvokeUpgradeMade();
    }
}

void UpgradeContainer::OnRefused()
{
    if (Managers::UpgradeGridManager* grid = Managers::UpgradeGridManager::Instance()) {
        grid->ShowRefusal(costText);
    }
    SoundManager::PlayCue(SoundManager::Sound::NotEnoughGold, 1.0f);
    // Ends the hold, so that a button kept pressed does not repeat the refusal and its sound.
    if (UpgradeButton* button = upgradeButtonScr.Get()) {
        button->StopContinuousUpgrade();
    }
}

}
