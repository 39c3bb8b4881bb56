/*
 * Builds the energy upgrade button inside the main menu group: a blank button dressed with an
 * icon, a caption, a rate text, a coin and a cost text. The two changing texts start empty and are
 * handed to an EnergyUpgradeButton component on the same object, so the button carries its own
 * logic and nothing is returned to the caller.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/EnergyUpgradeButton.h"

namespace Content::MainScene {

void BuildEnergyUpgradeButton(Engine::GameObject& mainMenuGroup)
{
    auto parts = UiFactory::Button(mainMenuGroup, "Energy Upgrade Button", Placement::At({0.5f, 0.0f}, {0.0f, 960.0f}, {760.0f, 260.0f}), "",
                                   Engine::SpriteLibrary::Get("ui/button"), Style::Calm);
    Engine::GameObject& button = parts.button->Object();
    UiFactory::Image(button, "Energy Icon", Placement::At({0.0f, 0.5f}, {110.0f, 0.0f}, {150.0f, 150.0f}),
                     Engine::SpriteLibrary::Get("ui/energy_bar_fill"))
        .raycastTarget = false;
    UiFactory::Label(button, "Energy Caption", Placement::At({0.5f, 1.0f}, {70.0f, -60.0f}, {560.0f, 80.0f}), "ENERGY", Style::Caption);
    auto& upgrade = button.AddComponent<UI::EnergyUpgradeButton>();
    upgrade.energyRateText = &UiFactory::Label(button, "Energy Rate Text", Placement::At({0.5f, 0.5f}, {-40.0f, -30.0f}, {300.0f, 100.0f}), "", Style::Body);
    UiFactory::Image(button, "Energy Cost Coin", Placement::At({1.0f, 0.5f}, {-250.0f, -30.0f}, {80.0f, 80.0f}),
                     Engine::SpriteLibrary::Get("items/coin"))
        .raycastTarget = false;
    TextLook cost = Style::Body;
    // The style is copied first, so the shared Body look keeps its own alignment. With centred
    // boxes the coin ends at -250 + 40 = -210 and this text begins at -110 - 95 = -205, so left
    // alignment puts the price right beside the coin.
    cost.alignment = Engine::TextAlignment::Left;
    upgrade.energyUpgradeCostText = &UiFactory::Label(button, "Energy Upgrade Cost Text", Placement::At({1.0f, 0.5f}, {-110.0f, -30.0f}, {190.0f, 100.0f}), "", cost);
}

}
