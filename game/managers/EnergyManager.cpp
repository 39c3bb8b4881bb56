/*
 * Turns elapsed time into whole energy points and trades them for skills. Update adds to the fill
 * amount while IsEnabled is set, and a full bar goes through IncreaseEnergy; TryUseEnergy takes
 * points away along the same path of text, buttons and event. ResetEnergy leaves the bar stopped,
 * so something else, such as GameManager::ChangeGameState on entering a battle, has to set
 * IsEnabled.
 */
#include "game/managers/EnergyManager.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/NumericConstants.h"
#include "game/core/StringConstants.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/AdSetupManager.h"
#include "game/managers/UpgradeManager.h"

#include <string>

namespace Managers {

void EnergyManager::OnEnable()
{
    if (const Core::ObjectReferences* references = Core::ObjectReferences::Instance()) {
        _energyBarSlider = references->energyBarSlider;
        _energyText = references->energyText;
    }
    // Comes after the two handles are taken, so the zeros reach the slider and the text.
    ResetEnergy();
}

void EnergyManager::Start()
{
    // Read once, here: a later upgrade changes the rate only through SetFillRate. Without an
    // upgrade manager the rate is left as it was, 0 by default, and at 0 the bar does not fill.
    if (UpgradeManager* upgrades = UpgradeManager::Instance()) {
        _fillRate = upgrades->GetUpgrades(Core::StringConstants::Energy, Core::StringConstants::RegenRate);
    }
}

void EnergyManager::Update()
{
    if (!IsEnabled) {
        return;
    }
    // At a rate of 0.5 and frames of 0.02 seconds each frame adds 0.01, so a point comes about
    // every two seconds.
    _currentFillAmount += _fillRate * Engine::Time::DeltaTime();
    // One point at most per frame; what lies above a full bar is dropped.
    if (_currentFillAmount >= 1.0f) {
        // Called before the fill is cleared, so a listener that reads CurrentFillAmount during the
        // event still sees a full bar.
        IncreaseEnergy(1);
        _currentFillAmount = 0.0f;
    }
    if (Engine::Slider* slider = _energyBarSlider.Get()) {
        slider->SetValue(_currentFillAmount);
    }
}

void EnergyManager::IncreaseEnergy(int amount)
{
    _currentEnergy += amount;
    RefreshText();
    CheckButtonInteractable();
    if (OnEnergyChanged.HasSubscribers()) {
        OnEnergyChanged.Raise(_currentEnergy);
    }
}

bool EnergyManager::TryUseEnergy(int amount)
{
    // Subtracting a negative amount would add energy.
    if (amount < 0) {
        Engine::Log::Error("TryUseEnergy refused the negative amount " + std::to_string(amount) + ".");
        return false;
    }
    if (_currentEnergy < amount) {
        return false;
    }
    _currentEnergy -= amount;
    RefreshText();
    CheckButtonInteractable();
    if (OnEnergyChanged.HasSubscribers()) {
        OnEnergyChanged.Raise(_currentEnergy);
    }
    return true;
}

void EnergyManager::CheckButtonInteractable()
{
    const Core::ObjectReferences* references = Core::ObjectReferences::Instance();
    if (references == nullptr) {
        return;
    }
    struct SkillButton {
        Engine::Button* button;
        Engine::Image* blur;
        float cost;
    };
    const SkillButton skills[] = {
        {references->grenadeButton.Get(), references->grenadeButtonBlur.Get(), Core::NumericConstants::GrenadeEnergyCost},
        {references->fireVolleyButton.Get(), references->fireVolleyButtonBlur.Get(),
         Core::NumericConstants::FireVolleyEnergyCost},
        {references->femButton.Get(), references->femButtonBlur.Get(), Core::NumericConstants::CatapultVolleyEnergyCost},
    };
    for (const SkillButton& skill : skills) {
        // Equality is enough, as in TryUseEnergy: 3 points pay for a cost of 3.
        const bool affordable = static_cast<float>(_currentEnergy) >= skill.cost;
        if (skill.button != nullptr) {
            skill.button->SetInteractable(affordable);
        }
        if (skill.blur != nullptr) {
            skill.blur->SetEnabled(!affordable);
        }
    }
}

void EnergyManager::ResetEnergy()
{
    _currentFillAmount = 0.0f;
    _currentEnergy = 0;
    if (Engine::Slider* slider = _energyBarSlider.Get()) {
        slider->SetValue(0.0f);
    }
    // No event is raised for the reset, so listeners of OnEnergyChanged do not hear of it.
    IsEnabled = false;
    RefreshText();
    CheckButtonInteractable();
}

void EnergyManager::AdEnergy()
{
    AdSetupManager* ads = AdSetupManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // The ad may end after this manager is gone; the handle then yields null, where a captured
    // this would dangle.
    ads->ShowRewardedAd([self = Engine::Handle<EnergyManager>(this)] {
        EnergyManager* energy = self.Get();
        if (energy == nullptr) {
            return;
        }
        if (const Core::ObjectReferences* references = Core::ObjectReferences::Instance()) {
            if (Engine::GameObject* container = references->adEnergyButtonContainer.Get()) {
                container->SetActive(false);
            }
        }
        energy->IncreaseEnergy(Core::NumericConstants::AdEnergyReward);
    });
}

void EnergyManager::RefreshText()
{
    if (Engine::Text* text = _energyText.Get()) {
        text->SetText(std::to_string(_currentEnergy));
    }
}

}
