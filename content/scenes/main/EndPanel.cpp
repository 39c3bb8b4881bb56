#include "content/scenes/main/MainSceneBuilders.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/references/ComponentReferences.h"
#include "game/core/references/ObjectReferences.h"

namespace Content::MainScene {

void BuildEndPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects, Core::ComponentReferences& components)
{
    auto& panel = UiFactory::Element(canvas, "Win Panel", Placement::Stretch());
    UiFactory::Image(panel, "Win Panel Dim", Placement::Stretch(), nullptr, Style::Dim);
    components.endPanelBackgroundEffect =
        &UiFactory::Image(panel, "End Panel Background Effect", Placement::At({0.5f, 0.5f}, {0.0f, 520.0f}, {1200.0f, 1200.0f}),
                          Engine::SpriteLibrary::Get("effects/rays"), {1.0f, 0.9f, 0.5f, 0.35f});
    auto& card = UiFactory::Image(panel, "End Panel Card", Placement::At({0.5f, 0.5f}, {0.0f, 0.0f}, {1200.0f, 1500.0f}),
                                  Engine::SpriteLibrary::Get("ui/panel"), Style::PanelColor);
    components.endPanelTopImage = &UiFactory::Image(card.Object(), "End Panel Top Image",
                                                    Placement::At({0.5f, 1.0f}, {0.0f, -10.0f}, {1200.0f, 260.0f}),
                                                    Engine::SpriteLibrary::Get("ui/panel_top"), Style::Calm);
    components.endPanelCapImage = &UiFactory::Image(card.Object(), "End Panel Cap Image",
                                                    Placement::At({0.5f, 1.0f}, {0.0f, 80.0f}, {360.0f, 360.0f}),
                                                    Engine::SpriteLibrary::Get("ui/icon_battle"));
    objects.endGameTitle = &UiFactory::Label(card.Object(), "End Game Title", Placement::At({0.5f, 1.0f}, {0.0f, -200.0f}, {1100.0f, 160.0f}),
                                             "VICTORY", Style::Heading);
    objects.endGameCoinText = &UiFactory::Label(card.Object(), "End Game Coin Text",
                                                Placement::At({0.5f, 1.0f}, {0.0f, -430.0f}, {1100.0f, 140.0f}), "0", Style::Heading);
    objects.killCountText = &UiFactory::Label(card.Object(), "Kill Count Text", Placement::At({0.5f, 1.0f}, {0.0f, -570.0f}, {1100.0f, 90.0f}),
                                              "0", Style::Body);
    objects.earnMoreText = &UiFactory::Label(card.Object(), "Earn More Text", Placement::At({0.5f, 0.5f}, {0.0f, -90.0f}, {1100.0f, 90.0f}),
                                             "EARN MORE", Style::Body);

    auto multiplier = UiFactory::Slider(card.Object(), "Multiplier Slider", Placement::At({0.5f, 0.5f}, {0.0f, -220.0f}, {1000.0f, 110.0f}),
                                        Style::Bar, Style::Accent);
    objects.multiplierSlider = &multiplier.slider->Object();

    objects.multiplierClaimButton = UiFactory::Button(card.Object(), "Multiplier Claim Button",
                                                      Placement::At({0.5f, 0.0f}, {0.0f, 380.0f}, {760.0f, 200.0f}), "CLAIM",
                                                      Engine::SpriteLibrary::Get("ui/button"), Style::Accent, Style::ButtonText)
                                        .button;
    objects.skipAdButton = UiFactory::Button(card.Object(), "Skip Ad Button", Placement::At({0.5f, 0.0f}, {0.0f, 170.0f}, {600.0f, 130.0f}),
                                             "NO THANKS", Engine::SpriteLibrary::Get("ui/button"), Style::Calm, Style::Caption)
                               .button;
    objects.continueButton = UiFactory::Button(card.Object(), "Continue Button", Placement::At({0.5f, 0.0f}, {0.0f, 380.0f}, {760.0f, 200.0f}),
                                               "CONTINUE", Engine::SpriteLibrary::Get("ui/button"), Style::Accent, Style::ButtonText)
                                 .button;
    panel.SetActive(false);
    objects.winPanel = &panel;
}

}
