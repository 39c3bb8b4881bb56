#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/ui/ScaleShake.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
}

namespace UI {

class UpgradeButton;

// One row of an upgrade card: an item's name, current value and price, and the purchase of its next level.
class UpgradeContainer : public Engine::Component {
public:
    Engine::Handle<UpgradeButton> upgradeButtonScr;
    Engine::Handle<Engine::Button> upgradeButton;
    Engine::Handle<Engine::Text> upgradeNameText;
    Engine::Handle<Engine::Text> statText;
    Engine::Handle<Engine::Text> costText;
    Engine::Handle<Engine::GameObject> interactableMask;

    void Initialize(const std::string& upgradeName, const std::string& stat, const std::string& cost,
                    const std::string& groupId, const std::string& upgradeKey);
    void UpdateInfo();
    // Interactable exactly when the wallet covers the price; the mask shows when it is not.
    void CheckInteractableOnce();
    void DisableYourself();
    void PerformUpgrade();

    [[nodiscard]] const std::string& GroupId() const { return _groupId; }
    [[nodiscard]] const std::string& UpgradeKey() const { return _upgradeKey; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPurchased();
    void OnRefused();
    void SetInteractable(bool interactable);

    std::string _groupId;
    std::string _upgradeKey;
    ScaleShake _shake;
    Engine::SubscriptionId _requestSubscription = 0;
};

}
