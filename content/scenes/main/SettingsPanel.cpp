/*
 * Builds the settings card and the dimming layer that goes with it. The mute and vibration buttons
 * are bound to the game manager right here, while the dimming layer and the main menu button are
 * only published through ObjectReferences. Both status labels are published too, so that their
 * starting texts can be replaced later.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/GameManager.h"

namespace Content::MainScene {
namespace {

// The two settings toggles are bound by the scene, not by code.
template <void (Managers::GameManager::*Toggle)()>
void BindToggle(Engine::Button& button)
{
    // The method is a template argument, so the lambda captures nothing and can't be left with a
    // stale pointer. The manager is looked up at each click, and a click without one does nothing.
    button.onClick.AddSceneListener([] {
        if (Managers::GameManager* game = Managers::GameManager::Instance()) {
            (game->*Toggle)();
        }
    });
}

}

void BuildSettingsPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects)
{
    // Covers the whole canvas and has no sprite, only the Dim colour. It is a sibling of the panel
    // and not its parent, so the two have to be shown and hidden separately.
    auto blur = UiFactory::Button(canvas, "Background Blur Button", Placement::Stretch(), "", nullptr, Style::Dim);
    blur.button->Object().SetActive(false);
    objects.backgroundBlurButton = blur.button;

    auto& panel = UiFactory::Element(canvas, "Settings Panel", Placement::At({0.5f, 0.5f}, {0.0f, 0.0f}, {1100.0f, 1100.0f}));
    UiFactory::Image(panel, "Settings Card", Placement::Stretch(), Engine::SpriteLibrary::Get("ui/panel"), Style::PanelColor);
    UiFactory::Label(panel, "Settings Title", Placement::At({0.5f, 1.0f}, {0.0f, -130.0f}, {1000.0f, 150.0f}), "SETTINGS", Style::Heading);

    auto mute = UiFactory::Button(panel, "Mute Button", Placement::At({0.5f, 1.0f}, {0.0f, -380.0f}, {900.0f, 180.0f}), "SOUNDS: ON",
                                  Engine::SpriteLibrary::Get("ui/button"), Style::Calm, Style::Body);
    // The toggle is fixed at compile time for this button; the vibration button below gets its own
    // copy of BindToggle.
    BindToggle<&Managers::GameManager::ToggleMute>(*mute.button);
    objects.muteButton = mute.button;
    objects.muteStatusText = mute.label;

    auto vibration = UiFactory::Button(panel, "Vibration Button", Placement::At({0.5f, 1.0f}, {0.0f, -600.0f}, {900.0f, 180.0f}),
                                       "VIBRATIONS: ON", Engine::SpriteLibrary::Get("ui/button"), Style::Calm, Style::Body);
    BindToggle<&Managers::GameManager::ToggleVibrations>(*vibration.button);
    objects.vibrationButton = vibration.button;
    objects.vibrationStatusText = vibration.label;

    // Anchored to the card's bottom edge, while the two toggles hang from its top, so a change of
    // the card's height moves them apart or together.
    objects.mainMenuButton = UiFactory::Button(panel, "Main Menu Button", Placement::At({0.5f, 0.0f}, {0.0f, 180.0f}, {900.0f, 180.0f}),
                                               "MAIN MENU", Engine::SpriteLibrary::Get("ui/button"), Style::Accent, Style::ButtonText)
                                 .button;
    panel.SetActive(false);
    objects.settingsPanel = &panel;
}

}
