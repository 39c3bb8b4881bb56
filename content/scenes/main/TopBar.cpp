/*
 * Builds the coin counter in the canvas's top right corner and the settings button in its top
 * left. Both are left inactive, and their pointers go into the shared object references, through
 * which other code can show and update them.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "game/core/references/ObjectReferences.h"

namespace Content::MainScene {

void BuildTopBar(Engine::GameObject& canvas, Core::ObjectReferences& objects)
{
    auto& coins = UiFactory::Element(canvas, "Coin Text Container", Placement::At({1.0f, 1.0f}, {-300.0f, -130.0f}, {520.0f, 140.0f}));
    UiFactory::Image(coins, "Coin Background", Placement::Stretch(), Engine::SpriteLibrary::Get("ui/panel"), Style::Bar);
    UiFactory::Image(coins, "Coin Icon", Placement::At({0.0f, 0.5f}, {80.0f, 0.0f}, {110.0f, 110.0f}), Engine::SpriteLibrary::Get("items/coin"));
    TextLook look = Style::Body;
    look.alignment = Engine::TextAlignment::Right;
    // In the 520 wide container the text spans 160 to 500 and the icon 25 to 135, so right-aligned
    // digits grow towards the icon with 25 to spare.
    objects.coinText = &UiFactory::Label(coins, "Coin Text", Placement::At({1.0f, 0.5f}, {-190.0f, 0.0f}, {340.0f, 120.0f}), "0", look);
    coins.SetActive(false);
    objects.coinTextContainer = &coins;

    auto settings = UiFactory::Button(canvas, "Settings Button", Placement::At({0.0f, 1.0f}, {130.0f, -130.0f}, {150.0f, 150.0f}), "",
                                      Engine::SpriteLibrary::Get("ui/gear"));
    settings.button->Object().SetActive(false);
    objects.settingsButton = settings.button;
}

}
