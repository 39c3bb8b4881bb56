#pragma once

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"

namespace Engine {
class Slider;
class Text;
}

namespace Managers {

// The battle's energy for the three skills: a bar that fills at the regeneration rate while a battle
// runs, one point each time it is full, payments when a skill fires, and the skill buttons' usability.
class EnergyManager : public Core::Singleton<EnergyManager> {
public:
    [[nodiscard]] float FillRate() const { return _fillRate; }
    void SetFillRate(float rate) { _fillRate = rate; }
    [[nodiscard]] int CurrentEnergy() const { return _currentEnergy; }
    [[nodiscard]] float CurrentFillAmount() const { return _currentFillAmount; }

    bool IsEnabled = false;
    Engine::Event<int> OnEnergyChanged;

    [[nodiscard]] bool TryUseEnergy(int amount);
    void IncreaseEnergy(int amount);
    void CheckButtonInteractable();
    void ResetEnergy();
    void AdEnergy();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void RefreshText();

    float _fillRate = 0.0f;
    float _currentFillAmount = 0.0f;
    int _currentEnergy = 0;
    Engine::Handle<Engine::Slider> _energyBarSlider;
    Engine::Handle<Engine::Text> _energyText;
};

}
