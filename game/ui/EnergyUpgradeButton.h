#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/ScaleShake.h"

namespace Engine {
class Button;
class Text;
}

namespace UI {

// The main screen's button that sells the energy regeneration rate, showing the rate and its next price.
class EnergyUpgradeButton : public Engine::Component {
public:
    Engine::Handle<Engine::Text> energyRateText;
    Engine::Handle<Engine::Text> energyUpgradeCostText;

    void GetEnergyInfo();
    void UpgradeEnergy();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine RefreshNextFrame();

    Engine::Handle<Engine::Button> _energyUpgradeButton;
    ScaleShake _buttonShake;
    ScaleShake _coinShake;
};

}
