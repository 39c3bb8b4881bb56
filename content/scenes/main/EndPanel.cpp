/*
 * Builds the end-of-level panel under the given canvas, hidden, and records its parts in objects
 * and components for the code that later fills and shows it. The panel is made with the victory
 * art and title, and the defeat sprites are stored beside the victory ones for swapping. Parts for
 * different outcomes are created together, some in the same place, so whoever shows the panel has
 * to choose among them. The multiplier bar is built first and receives its buttons, amount label
 * and skip icons once those exist.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextSpriteAsset.h"
#include "game/core/references/ComponentReferences.h"
#include "game/core/references/ObjectReferences.h"
#include "game/multiplier/MultiplierSlider.h"

#include <memory>
#include <sstream>
#include <string>

namespace Content::MainScene {
namespace {

const TextLook ClaimLook{70.0f, {0.15f, 0.1f, 0.05f, 1.0f}, true};
const TextLook AmountLook{64.0f, {0.15f, 0.1f, 0.05f, 1.0f}, true};
const TextLook CellLook{56.0f, Engine::Color::White(), true};
// Cells 180 wide on a step of 196 leave 16 between them. The outer cells reach 392 + 90 = 482 from
// the centre, inside the bar's half width of 500.
constexpr float CellSpacing = 196.0f;

// Five cells with their factors on a bar, and the frame that sweeps over them.
Multiplier::MultiplierSlider& BuildMultiplierBar(Engine::GameObject& card)
{
    auto& bar = UiFactory::Image(card, "Multiplier Slider", Placement::At({0.5f, 0.5f}, {0.0f, -220.0f}, {1000.0f, 150.0f}), nullptr, Style::Bar);
    // The bar, its cells and the highlighter are for display, so none of them takes pointer hits.
    bar.raycastTarget = false;
    auto& slider = bar.Object().AddComponent<Multiplier::MultiplierSlider>();
    slider.unhighlightedSprite = Engine::SpriteLibrary::Get("ui/multiplier_cell");
    slider.highlightedSprite = Engine::SpriteLibrary::Get("ui/multiplier_cell_highlighted");
    for (std::size_t index = 0; index < Multiplier::MultiplierSlider::MultiplierTable.size(); ++index) {
        // Centres the row by subtracting the middle index of five: index 0 gives -392, index 2
        // gives 0 and index 4 gives 392. A table of another length would need a different middle.
        const float offset = (static_cast<float>(index) - 2.0f) * CellSpacing;
        auto& cell = UiFactory::Image(bar.Object(), "Multiplier Cell " + std::to_string(index),
                                      Placement::At({0.5f, 0.5f}, {offset, 0.0f}, {180.0f, 120.0f}), slider.unhighlightedSprite);
        cell.raycastTarget = false;
        // A stream writes a factor of 2 as x2 and 1.5 as x1.5, where std::to_string on a floating
        // value would pad it to six decimals.
        std::ostringstream factor;
        factor << "x" << Multiplier::MultiplierSlider::MultiplierTable[index];
        UiFactory::Label(cell.Object(), "Multiplier Cell Label", Placement::Stretch(), factor.str(), CellLook);
        // Added in table order, so a cell's position in this list is also the index of its factor.
        slider.multiplierCells.emplace_back(cell.Object().GetComponent<Engine::RectTransform>());
    }
    // Starts over the first cell, at -2 * 196 = -392, and is slightly larger than a cell so that
    // it frames it. It is created after the cells, which makes it the last child of the bar.
    auto& highlighter = UiFactory::Image(bar.Object(), "Multiplier Highlighter", Placement::At({0.5f, 0.5f}, {-2.0f * CellSpacing, 0.0f}, {200.0f, 140.0f}),
                                         Engine::SpriteLibrary::Get("ui/multiplier_highlighter"));
    highlighter.raycastTarget = false;
    slider.highlighter = highlighter.Object().GetComponent<Engine::RectTransform>();
    return slider;
}

}

// Expects canvas to be the interface canvas and overwrites the end panel entries in objects and
// components. The stored pointers refer to children of this panel, so they are of use just as long
// as it exists.
void BuildEndPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects, Core::ComponentReferences& components)
{
    // Everything below hangs from this element, so one SetActive call shows or hides the whole
    // panel.
    auto& panel = UiFactory::Element(canvas, "Win Panel", Placement::Stretch());
    UiFactory::Image(panel, "Win Panel Dim", Placement::Stretch(), nullptr, Style::Dim);
    components.endPanelBackgroundEffect =
        &UiFactory::Image(panel, "End Panel Background Effect", Placement::At({0.5f, 0.5f}, {0.0f, 520.0f}, {1200.0f, 1200.0f}),
                          Engine::SpriteLibrary::Get("effects/rays_victory"), {1.0f, 1.0f, 1.0f, 0.5f});
    auto& card = UiFactory::Image(panel, "End Panel Card", Placement::At({0.5f, 0.5f}, {0.0f, 0.0f}, {1200.0f, 1500.0f}),
                                  Engine::SpriteLibrary::Get("ui/panel"), Style::PanelColor);
    components.endPanelTopImage = &UiFactory::Image(card.Object(), "End Panel Top Image",
                                                    Placement::At({0.5f, 1.0f}, {0.0f, -10.0f}, {1200.0f, 260.0f}),
                                                    Engine::SpriteLibrary::Get("ui/panel_top_victory"));
    components.endPanelCapImage = &UiFactory::Image(card.Object(), "End Panel Cap Image",
                                                    Placement::At({0.5f, 1.0f}, {0.0f, 80.0f}, {360.0f, 360.0f}),
                                                    Engine::SpriteLibrary::Get("ui/cap_victory"));
    objects.endGameTitle = &UiFactory::Label(card.Object(), "End Game Title", Placement::At({0.5f, 1.0f}, {0.0f, -200.0f}, {1100.0f, 160.0f}),
                                             "VICTORY", Style::Heading);
    objects.endGameCoinText = &UiFactory::Label(card.Object(), "End Game Coin Text",
                                                Placement::At({0.5f, 1.0f}, {0.0f, -430.0f}, {1100.0f, 140.0f}), "0", Style::Heading);
    objects.killCountText = &UiFactory::Label(card.Object(), "Kill Count Text", Placement::At({0.5f, 1.0f}, {0.0f, -570.0f}, {1100.0f, 90.0f}),
                                              "0", Style::Body);
    // Gold earned shows the pile (where the claimed coins fly from); no gold, one coin and a word.
    auto& manyCoins = UiFactory::Image(card.Object(), "Multiple Coins Image", Placement::At({0.5f, 1.0f}, {-330.0f, -430.0f}, {160.0f, 140.0f}),
                                       Engine::SpriteLibrary::Get("items/coins_many"));
    auto& singleCoin = UiFactory::Image(card.Object(), "Single Coin Image", Placement::At({0.5f, 1.0f}, {0.0f, -400.0f}, {120.0f, 120.0f}),
                                        Engine::SpriteLibrary::Get("items/coin"));
    auto& noCoin = UiFactory::Label(card.Object(), "No Coin Text", Placement::At({0.5f, 1.0f}, {0.0f, -500.0f}, {1100.0f, 90.0f}),
                                    "NO GOLD THIS TIME", Style::Body);
    // The two images are stored as objects and the text as its label component, so code that hides
    // the text has to go through the label's object.
    objects.multipleCoinsImage = &manyCoins.Object();
    objects.singleCoinImage = &singleCoin.Object();
    objects.noCoinText = &noCoin;
    // Pairs of defeat then victory: rays at 0 and 1, panel top at 2 and 3, cap at 4 and 5. Code
    // that picks a sprite by index depends on this order. The images above start with the victory
    // sprite of each pair.
    components.bgImages = {Engine::SpriteLibrary::Get("effects/rays_defeat"), Engine::SpriteLibrary::Get("effects/rays_victory"),
                           Engine::SpriteLibrary::Get("ui/panel_top_defeat"), Engine::SpriteLibrary::Get("ui/panel_top_victory"),
                           Engine::SpriteLibrary::Get("ui/cap_defeat"),       Engine::SpriteLibrary::Get("ui/cap_victory")};
    auto& earnMore = UiFactory::Label(card.Object(), "Earn More Text", Placement::At({0.5f, 0.5f}, {0.0f, -20.0f}, {1100.0f, 200.0f}),
                                      "EARN MORE", Style::Body);
    // A boss level's panel writes the amount behind a coin.
    earnMore.spriteAsset = std::make_shared<Engine::TextSpriteAsset>(Engine::TextSpriteAsset{{Engine::SpriteLibrary::Get("items/coin")}});
    objects.earnMoreText = &earnMore;

    // The bar's component is kept locally for the wiring further down, while objects receives the
    // game object that carries it.
    auto& multiplier = BuildMultiplierBar(card.Object());
    objects.multiplierSlider = &multiplier.Object();

    // The button's own caption is left empty because two labels are placed on it instead: CLAIM 45
    // above the centre and the amount 45 below.
    objects.multiplierClaimButton = UiFactory::Button(card.Object(), "Multiplier Claim Button",
                                                      Placement::At({0.5f, 0.0f}, {0.0f, 380.0f}, {760.0f, 200.0f}), "",
                                                      Engine::SpriteLibrary::Get("ui/button"), Style::Accent, Style::ButtonText)
                                        .button;
    UiFactory::Label(objects.multiplierClaimButton->Object(), "Multiplier Claim Label",
                     Placement::At({0.5f, 0.5f}, {0.0f, 45.0f}, {700.0f, 90.0f}), "CLAIM", ClaimLook);
    auto& amount = UiFactory::Label(objects.multiplierClaimButton->Object(), "Claim Coin Amount Text",
                                    Placement::At({0.5f, 0.5f}, {0.0f, -45.0f}, {700.0f, 80.0f}), "0", AmountLook);
    // The amount label gets a sprite list of its own, with the coin as the single entry at index
    // 0, so text here can show the coin without sharing the asset of the earn more text.
    amount.spriteAsset = std::make_shared<Engine::TextSpriteAsset>(Engine::TextSpriteAsset{{Engine::SpriteLibrary::Get("items/coin")}});
    objects.skipAdButton = UiFactory::Button(card.Object(), "Skip Ad Button", Placement::At({0.5f, 0.0f}, {0.0f, 170.0f}, {600.0f, 130.0f}),
                                             "NO THANKS", Engine::SpriteLibrary::Get("ui/button"), Style::Calm, Style::Caption)
                               .button;
    // Wired this late because the claim and skip buttons did not exist when the bar was built.
    multiplier.claimButton = objects.multiplierClaimButton;
    multiplier.adSkipButton = objects.skipAdButton;
    multiplier.claimCoinAmountText = &amount;
    // Open at 0, used at 1. This has to be assigned before the two icons below, which take their
    // starting sprite from entry 0.
    multiplier.skipSprites = {Engine::SpriteLibrary::Get("ui/skip_slot_open"), Engine::SpriteLibrary::Get("ui/skip_slot_used")};
    // The icons sit to the right of the skip button, whose right edge is at 300: the first spans
    // 328 to 392 and the second 408 to 472.
    multiplier.firstSkipImage = &UiFactory::Image(card.Object(), "First Skip Image", Placement::At({0.5f, 0.0f}, {360.0f, 170.0f}, {64.0f, 64.0f}),
                                                  multiplier.skipSprites[0]);
    multiplier.secondSkipImage = &UiFactory::Image(card.Object(), "Second Skip Image",
                                                   Placement::At({0.5f, 0.0f}, {440.0f, 170.0f}, {64.0f, 64.0f}), multiplier.skipSprites[0]);
    // Has the same place and size as the multiplier claim button, so showing both at once would
    // put one on top of the other.
    objects.continueButton = UiFactory::Button(card.Object(), "Continue Button", Placement::At({0.5f, 0.0f}, {0.0f, 380.0f}, {760.0f, 200.0f}),
                                               "CONTINUE", Engine::SpriteLibrary::Get("ui/button"), Style::Accent, Style::ButtonText)
                                 .button;
    // Hidden until needed; winPanel is the reference through which it can be switched on.
    panel.SetActive(false);
    objects.winPanel = &panel;
}

}
