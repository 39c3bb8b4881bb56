/*
 * Sells upgrades of the energy regeneration rate and shows the outcome. A click goes to
 * UpgradeEnergy, which asks UpgradeManager to make the purchase, then either passes the new rate
 * to EnergyManager and refreshes the labels or marks price and wallet red. Two shakes give the
 * feedback and later turn the labels white again. Enabling and disabling the component adds and
 * removes the click listener and ends running shakes.
 */
#include "game/ui/EnergyUpgradeButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/StringConstants.h"
#include "game/core/Utils.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SoundManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/ui/UpgradeTexts.h"

namespace UI {
namespace {

using Core::StringConstants;
using Managers::SoundManager;

// The wallet label belongs to the shared references, so it is looked up at each use; the empty
// handle resolves to nothing.
Engine::Handle<Engine::Text> MainCoinText()
{
    const Core::ObjectReferences* references = Core::ObjectReferences::Instance();
    return references != nullptr ? references->coinText : Engine::Handle<Engine::Text>{};
}

}

void EnergyUpgradeButton::OnEnable()
{
    _energyUpgradeButton = GetComponent<Engine::Button>();
    if (Engine::Button* button = _energyUpgradeButton.Get()) {
        // Added at every enable, so OnDisable has to remove it, or one click would buy several
        // times.
        button->onClick.AddListener([this] { UpgradeEnergy(); });
    }
    StartRoutine(RefreshNextFrame());
}

void EnergyUpgradeButton::OnDisable()
{
    if (Engine::Button* button = _energyUpgradeButton.Get()) {
        button->onClick.RemoveAllListeners();
    }
    _buttonShake.Stop(GetTransform());
    // The coin label lives outside this button and would otherwise go on shaking, or stay red,
    // after the button is disabled.
    if (Engine::Text* coins = MainCoinText().Get()) {
        _coinShake.Stop(coins->GetTransform());
    }
}

Engine::Routine EnergyUpgradeButton::RefreshNextFrame()
{
    co_await Engine::NextFrame();
    GetEnergyInfo();
}

void EnergyUpgradeButton::GetEnergyInfo()
{
    Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance();
    if (upgrades == nullptr) {
        return;
    }
    if (Engine::Text* label = energyRateText.Get()) {
        label->SetText(UpgradeTexts::EnergyRateText(upgrades->GetUpgrades(StringConstants::Energy, StringConstants::RegenRate)));
    }
    // The rate label is already updated by now; a missing energy group leaves just the price as it
    // was.
    const Managers::UpgradeGroup* group = upgrades->FindGroup(StringConstants::Energy);
    if (Engine::Text* label = energyUpgradeCostText.Get(); label != nullptr && group != nullptr) {
        label->SetText(Core::Utils::FormatCurrency(Core::Utils::ToInt64(group->GetUpgradeCost(StringConstants::RegenRate))));
    }
}

void EnergyUpgradeButton::UpgradeEnergy()
{
    Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance();
    const Engine::Handle<Engine::Text> coins = MainCoinText();
    // First, so that a cut-short earlier shake whitening its labels cannot undo this click's red.
    _buttonShake.Play(GetTransform(), {energyUpgradeCostText, coins});
    if (upgrades != nullptr && upgrades->TryPurchase(StringConstants::Energy, StringConstants::RegenRate, false)) {
        if (Managers::EnergyManager* energy = Managers::EnergyManager::Instance()) {
            // The running battle energy keeps its own fill rate, so a purchase has to be handed
            // over explicitly.
            energy->SetFillRate(upgrades->GetUpgrades(StringConstants::Energy, StringConstants::RegenRate));
        }
        SoundManager::PlayCue(SoundManager::Sound::HealthUpgrade, 0.5f);
        if (Managers::GameManager* game = Managers::GameManager::Instance()) {
            game->DoVibrateLight();
        }
        GetEnergyInfo();
    } else {
        // A missing upgrade manager ends up here as well, just like a refused purchase.
        if (Engine::Text* wallet = coins.Get()) {
            _coinShake.Play(wallet->GetTransform(), {energyUpgradeCostText, coins});
            // Red must follow Play, because Play first stops the earlier shake and whitens that
            // shake's labels.
            wallet->SetColor(Engine::Color::Red());
        }
        if (Engine::Text* price = energyUpgradeCostText.Get()) {
            price->SetColor(Engine::Color::Red());
        }
        SoundManager::PlayCue(SoundManager::Sound::NotEnoughGold, 1.0f);
    }
}

}
