/*
 * Builds the upgrade menu's card list from the catalogue, arranges it once and keeps the wallet
 * label and the rows current. Start fills the list before the first coin text. SetupUpgradeGrid
 * empties the content object, makes one card per offered group and ends in LayOutOnce, which needs
 * the cards to be there already. AddContainer collects handles to the rows, and the refresh
 * methods walk those handles, passing over rows that no longer exist.
 */
#include "game/managers/UpgradeGridManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/StringConstants.h"
#include "game/core/Utils.h"
#include "game/managers/GameManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UiTemplates.h"
#include "game/ui/UpgradeContainer.h"
#include "game/ui/UpgradeItemUI.h"
#include "game/ui/UpgradeTexts.h"

#include <functional>

namespace Managers {
namespace {

// Goes through the whole subtree, because a nested group or fitter left enabled would still be
// laid out on its own.
void DisableLayouts(Engine::GameObject& object)
{
    if (auto* group = object.GetComponent<Engine::VerticalLayoutGroup>()) {
        group->SetEnabled(false);
    }
    if (auto* fitter = object.GetComponent<Engine::ContentSizeFitter>()) {
        fitter->SetEnabled(false);
    }
    for (const auto& child : object.Children()) {
        DisableLayouts(*child);
    }
}

}

void UpgradeGridManager::Start()
{
    SetupUpgradeGrid();
    UpdateCoinText();
}

void UpgradeGridManager::InvokeUpgradeMade()
{
    if (OnUpgradeMade.HasSubscribers()) {
        OnUpgradeMade.Raise(true);
    }
}

void UpgradeGridManager::SetupUpgradeGrid()
{
    Engine::RectTransform* content = contentRectTransform.Get();
    if (content == nullptr || !upgradeItemPrefab) {
        Engine::Log::Error("The upgrade menu has no list content or card template");
        return;
    }
    // Old cards go first, so a second call replaces the list and doesn't append to it.
    UI::UiTemplates::DestroyChildren(content->Object());
    UpgradeManager* upgrades = UpgradeManager::Instance();
    if (upgrades == nullptr) {
        return;
    }
    for (const auto& [id, group] : upgrades->UpgradeGroups) {
        // Of the nine groups InitializeUpgrades adds, seven get a card, from the hero down to the
        // catapult volley.
        if (id == Core::StringConstants::Energy || id == Core::StringConstants::Unit) {
            continue;
        }
        Engine::GameObject& card = UI::UiTemplates::Instantiate(*upgradeItemPrefab, content->GetTransform());
        if (auto* item = card.GetComponent<UI::UpgradeItemUI>()) {
            item->Initialize(group);
        } else {
            Engine::Log::Error("The card template of the upgrade menu has no UpgradeItemUI");
        }
    }
    LayOutOnce();
}

void UpgradeGridManager::LayOutOnce()
{
    Engine::RectTransform* content = contentRectTransform.Get();
    if (content == nullptr) {
        return;
    }
    DisableLayouts(content->Object());
    Engine::GameObject& root = content->Object();
    // The interface pass leaves disabled layouts alone; arranged here once, children first.
    std::function<void(Engine::GameObject&)> arrange = [&arrange](Engine::GameObject& object) {
        // An object marked for destruction can still be among the children, such as a card removed
        // by DestroyChildren, and must not take up room in the new list.
        if (object.IsDestroyRequested()) {
            return;
        }
        // Recursion comes before this object's own fitter and group, since a parent's size and
        // spacing depend on the final sizes of its children.
        for (const auto& child : object.Children()) {
            arrange(*child);
        }
        if (auto* fitter = object.GetComponent<Engine::ContentSizeFitter>()) {
            fitter->Fit();
        }
        if (auto* group = object.GetComponent<Engine::VerticalLayoutGroup>()) {
            group->Arrange();
        }
    };
    arrange(root);
}

// Rows are counted from 0, so index 2 is the third. In the groups made by UnitItems the third item
// is the attack rate, after damage and health.
void UpgradeGridManager::AddContainer(UI::UpgradeContainer& container, int rowIndex)
{
    allContainers.emplace_back(container);
    if (rowIndex == 2) {
        attackRateContainers.emplace_back(container);
    }
}

void UpgradeGridManager::UpdateCoinText()
{
    Engine::Text* label = totalCoinText.Get();
    const GameManager* game = GameManager::Instance();
    if (label == nullptr || game == nullptr) {
        return;
    }
    label->SetText(std::string(UI::UpgradeTexts::CoinSprite) +
                   Core::Utils::FormatCurrency(Core::Utils::ToInt64(game->TotalPlayerCurrency())));
}

void UpgradeGridManager::RefreshAttackRateRows()
{
    for (const auto& handle : attackRateContainers) {
        if (UI::UpgradeContainer* row = handle.Get()) {
            row->UpdateInfo();
        }
    }
}

void UpgradeGridManager::CheckContainerInteractable()
{
    const Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
    // Without a tutorial instance there is no lesson, and the rows are checked as usual.
    if (tutorial != nullptr && tutorial->teachingUpgrade) {
        return;
    }
    for (const auto& handle : allContainers) {
        if (UI::UpgradeContainer* row = handle.Get()) {
            row->CheckInteractableOnce();
        }
    }
}

void UpgradeGridManager::ShowRefusal(const Engine::Handle<Engine::Text>& costText)
{
    Engine::Text* wallet = totalCoinText.Get();
    if (wallet != nullptr) {
        _coinShake.Play(wallet->GetTransform(), {costText, totalCoinText});
        wallet->SetColor(Engine::Color::Red());
    }
    // The price is looked up separately from the wallet, so it turns red even when the wallet
    // label is gone.
    if (Engine::Text* price = costText.Get()) {
        price->SetColor(Engine::Color::Red());
    }
}

}
