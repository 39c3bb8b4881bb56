// The tester panel hands out gold, so it exists in debug builds only.
#ifndef NDEBUG

#include "content/scenes/main/MainSceneBuilders.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextSpriteAsset.h"
#include "game/core/references/ObjectReferences.h"
#include "game/ui/TesterUI.h"

#include <memory>

namespace Content::MainScene {

// Builds the panel under the canvas and hands its label and buttons to TesterUI, then puts a
// transparent button into the main menu that toggles it. The panel is built even when there is no
// main menu group, but then nothing here opens it.
void BuildTesterPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects)
{
    auto& panel = UiFactory::Element(canvas, "Tester Panel", Placement::At({0.5f, 0.5f}, {0.0f, -150.0f}, {1100.0f, 900.0f}));
    UiFactory::Image(panel, "Tester Card", Placement::Stretch(), Engine::SpriteLibrary::Get("ui/panel"), Style::PanelColor);
    auto& tester = panel.AddComponent<UI::TesterUI>();

    TextLook walletLook = Style::Body;
    auto& wallet = UiFactory::Label(panel, "Tester Wallet", Placement::At({0.5f, 1.0f}, {0.0f, -120.0f}, {1000.0f, 120.0f}), "", walletLook);
    // Filled through this non-const pointer before it moves into the label. The coin is the first
    // entry, so it has index 0.
    auto coins = std::make_shared<Engine::TextSpriteAsset>();
    coins->sprites.push_back(Engine::SpriteLibrary::Get("items/coin"));
    wallet.spriteAsset = std::move(coins);
    tester.totalCurrencyText = &wallet;

    tester.addGoldButton = UiFactory::Button(panel, "Add Gold Button", Placement::At({0.5f, 1.0f}, {0.0f, -340.0f}, {900.0f, 180.0f}),
                                             "ADD 1M GOLD", Engine::SpriteLibrary::Get("ui/button"), Style::Accent, Style::ButtonText)
                               .button;
    tester.resetButton = UiFactory::Button(panel, "Reset Button", Placement::At({0.5f, 1.0f}, {0.0f, -560.0f}, {900.0f, 180.0f}),
                                           "RESET AND QUIT", Engine::SpriteLibrary::Get("ui/button"), Style::Danger, Style::ButtonText)
                             .button;
    tester.testerText = &UiFactory::Label(panel, "Tester Text", Placement::At({0.5f, 0.0f}, {0.0f, 110.0f}, {1000.0f, 100.0f}), "", Style::Body);
    // Hidden only once its parts are wired, so the first click on the opener finds it inactive and
    // shows it.
    panel.SetActive(false);

    // An invisible control over the title opens and closes the panel.
    Engine::GameObject* menu = objects.mainMenuGroup.Get();
    if (menu == nullptr) {
        return;
    }
    auto opener = UiFactory::Button(*menu, "Tester Panel Opener", Placement::At({0.5f, 1.0f}, {0.0f, -520.0f}, {1200.0f, 240.0f}), "", nullptr,
                                    Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // The listener holds handles, not references, and looks both objects up at each click. A panel
    // that is gone makes the click do nothing.
    opener.button->onClick.AddSceneListener([panel = Engine::Handle<Engine::GameObject>(panel), tester = Engine::Handle<UI::TesterUI>(tester)] {
        Engine::GameObject* shown = panel.Get();
        if (shown == nullptr) {
            return;
        }
        // The new state is the opposite of the current one: a closed panel gives true and is
        // opened, an open one gives false and is only hidden.
        const bool show = !shown->ActiveSelf();
        shown->SetActive(show);
        // Runs on each opening, after activation, and is skipped on closing.
        if (UI::TesterUI* ui = tester.Get(); show && ui != nullptr) {
            ui->Initialize();
        }
    });
}

}

#endif
