#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"
#include "game/ui/ScaleShake.h"

#include <memory>
#include <vector>

namespace Engine {
class RectTransform;
class ScrollView;
class Text;
}

namespace UI {
class UpgradeContainer;
}

namespace Managers {

// The upgrade menu: builds one card per upgrade group (energy and unit capacity are sold elsewhere or
// not at all), shows the wallet and keeps the rows. It lives only while the menu's scene is loaded.
class UpgradeGridManager : public Core::Singleton<UpgradeGridManager> {
public:
    std::shared_ptr<const Engine::Prefab> upgradeItemPrefab;
    Engine::Handle<Engine::RectTransform> contentRectTransform;
    Engine::Handle<Engine::Text> totalCoinText;
    Engine::Handle<Engine::ScrollView> scrollRect;

    // Every row in creation order, card by card.
    std::vector<Engine::Handle<UI::UpgradeContainer>> allContainers;
    // The third row of every card, whose damage per second follows the card's damage.
    std::vector<Engine::Handle<UI::UpgradeContainer>> attackRateContainers;

    // Raised with true after each purchase made while the tutorial is active.
    Engine::Event<bool> OnUpgradeMade;

    void InvokeUpgradeMade();
    void SetupUpgradeGrid();
    void AddContainer(UI::UpgradeContainer& container, int rowIndex);
    void UpdateCoinText();
    void RefreshAttackRateRows();
    // Every row's affordability, except while the tutorial's upgrade lesson decides it.
    void CheckContainerInteractable();
    // A refused purchase: the row's price and the wallet turn red while the wallet shakes.
    void ShowRefusal(const Engine::Handle<Engine::Text>& costText);

protected:
    void Start() override;

private:
    // The list is laid out once when built, so that it costs no layout work in the frames after.
    void LayOutOnce();

    UI::ScaleShake _coinShake;
};

}
