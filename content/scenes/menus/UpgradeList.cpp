/*
 * Prepares the upgrade menu: a wallet label, a scroll view and two nested prefabs, all handed to
 * an UpgradeGridManager. The card prefab holds the row prefab and passes it to every card's
 * UpgradeItemUI, so rows can be created per card later. Cards stack inside the scroll content and
 * rows inside their card, both through StackChildren. No card or row is created here.
 */
#include "content/scenes/main/MainSceneStyle.h"
#include "content/scenes/menus/MenuBuilders.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/managers/UpgradeGridManager.h"
#include "game/ui/UpgradeButton.h"
#include "game/ui/UpgradeContainer.h"
#include "game/ui/UpgradeItemUI.h"

#include <memory>

namespace Content::MenuScenes {
namespace {

namespace Style = MainScene::Style;

constexpr float CardWidth = 1300.0f;
// 80 less than the card, which leaves a margin of 40 on either side of a centred row.
constexpr float RowWidth = 1220.0f;
constexpr float RowHeight = 200.0f;
constexpr Engine::Color RowColor{0.1f, 0.12f, 0.18f, 0.9f};
constexpr Engine::Color BuyColor{0.22f, 0.62f, 0.35f, 1.0f};

// Stacks the object's children from the top and lets the fitter size the object to them, so its
// height follows the number of children. The padding applies only above and below; children keep
// their horizontal centring.
Engine::VerticalLayoutGroup& StackChildren(Engine::GameObject& object, float spacing, float top, float bottom)
{
    auto& group = object.AddComponent<Engine::VerticalLayoutGroup>();
    group.spacing = spacing;
    group.padding = {0.0f, 0.0f, top, bottom};
    group.childAlignment = Engine::VerticalLayoutGroup::ChildAlignment::UpperCenter;
    object.AddComponent<Engine::ContentSizeFitter>();
    return group;
}

// Runs once per row instance. It builds the two labels, the buy button and its mask, and stores
// them in the row's UpgradeContainer, where the empty texts can be filled.
void BuildRow(Engine::GameObject& row, const std::shared_ptr<const Engine::TextSpriteAsset>& coins)
{
    auto& rect = row.AddComponent<Engine::RectTransform>();
    rect.sizeDelta = {RowWidth, RowHeight};
    auto& background = row.AddComponent<Engine::Image>();
    background.SetSprite(Engine::SpriteLibrary::Get("ui/panel"));
    background.SetColor(RowColor);
    auto& container = row.AddComponent<UI::UpgradeContainer>();

    TextLook left = Style::Body;
    left.alignment = Engine::TextAlignment::Left;
    // Spans 40 to 760 of the row's 1220, while the buy button takes 810 to 1200, so a long name
    // has 50 to spare before it would touch the button.
    container.upgradeNameText = &UiFactory::Label(row, "Upgrade Name", Placement::At({0.0f, 0.5f}, {400.0f, 45.0f}, {720.0f, 90.0f}), "", left);
    // The look is reused with another colour, which has to change after the name label is built
    // and before the stat label.
    left.color = Style::Accent;
    container.statText = &UiFactory::Label(row, "Stat", Placement::At({0.0f, 0.5f}, {400.0f, -45.0f}, {720.0f, 90.0f}), "", left);

    auto buy = UiFactory::Button(row, "Buy Button", Placement::At({1.0f, 0.5f}, {-215.0f, 0.0f}, {390.0f, 160.0f}), "",
                                 Engine::SpriteLibrary::Get("ui/button"), BuyColor);
    // Sits on the button's own object, and the container keeps pointers to both the plain button
    // and this component.
    auto& hold = buy.button->Object().AddComponent<UI::UpgradeButton>();
    hold.button = buy.button;
    hold.hold.holdDuration = 0.5f;
    hold.hold.upgradeInterval = 0.1f;
    container.upgradeButton = buy.button;
    container.upgradeButtonScr = &hold;
    auto& cost = UiFactory::Label(buy.button->Object(), "Cost", Placement::Stretch(), "", Style::Body);
    cost.spriteAsset = coins;
    container.costText = &cost;
    auto& mask = UiFactory::Image(buy.button->Object(), "Interactable Mask", Placement::Stretch(), Engine::SpriteLibrary::Get("ui/button"), Style::Dim);
    // The button under it still hears the press, and swallows it while not interactable.
    mask.raycastTarget = false;
    // Starts hidden, so the row looks affordable until the mask is switched on.
    mask.Object().SetActive(false);
    container.interactableMask = &mask.Object();
}

// Runs once per card instance and adds only the header. The rows come from the prefab stored in
// the item.
void BuildCard(Engine::GameObject& card, const std::shared_ptr<const Engine::Prefab>& rowPrefab)
{
    auto& rect = card.AddComponent<Engine::RectTransform>();
    // The height is only a starting value, because the fitter added below sizes the card to its
    // children.
    rect.sizeDelta = {CardWidth, 400.0f};
    auto& background = card.AddComponent<Engine::Image>();
    background.SetSprite(Engine::SpriteLibrary::Get("ui/panel"));
    background.SetColor(Style::Bar);
    StackChildren(card, 24.0f, 30.0f, 40.0f);
    auto& item = card.AddComponent<UI::UpgradeItemUI>();

    // The first child in the card's stack, so rows added afterwards line up beneath it.
    auto& header = UiFactory::Element(card, "Header", Placement::At({0.5f, 1.0f}, {}, {RowWidth, 220.0f}));
    auto& picture = UiFactory::Image(header, "Class Image", Placement::At({0.0f, 0.5f}, {110.0f, 0.0f}, {210.0f, 210.0f}), nullptr);
    picture.raycastTarget = false;
    TextLook title = Style::Heading;
    title.alignment = Engine::TextAlignment::Left;
    // Spans 300 to 1200 inside the 1220 wide header, clear of the picture, which ends at 215.
    item.groupText = &UiFactory::Label(header, "Group Name", Placement::At({0.0f, 0.5f}, {750.0f, 0.0f}, {900.0f, 200.0f}), "", title);
    item.upgradeClassImage = &picture;
    // The card is its own group: it carries the vertical layout, so a row parented to it is
    // stacked and makes the card grow.
    item.upgradeGroup = &card;
    item.upgradeContainerPrefab = rowPrefab;
}

}

void BuildUpgradeList(Engine::GameObject& area)
{
    const auto coins = CoinSprites();
    TextLook walletLook = Style::Body;
    walletLook.alignment = Engine::TextAlignment::Right;
    auto& wallet = UiFactory::Label(area, "Total Coin Text", Placement::At({1.0f, 1.0f}, {-300.0f, -130.0f}, {520.0f, 120.0f}), "", walletLook);
    wallet.spriteAsset = coins;

    // 480 shorter than the area and moved down by 220, which puts the top 460 below the area's top
    // and the bottom 20 above its lower edge. The title ends at 390, so scrolled cards begin 70
    // beneath it.
    auto& view = UiFactory::Image(area, "Upgrade Scroll View", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -220.0f}, {0.0f, -480.0f}}, nullptr,
                                  Engine::Color::Clear());
    auto& scroll = view.Object().AddComponent<Engine::ScrollView>();
    auto& content = UiFactory::Element(view.Object(), "Upgrade Content", Placement::At({0.5f, 1.0f}, {}, {CardWidth, 0.0f}));
    auto* contentRect = content.GetComponent<Engine::RectTransform>();
    // With the pivot on the top edge, the content grows downwards from the top of the view as
    // cards are added. A centred pivot would push half of the growth above the view.
    contentRect->pivot = {0.5f, 1.0f};
    StackChildren(content, 40.0f, 20.0f, 60.0f);
    scroll.content = contentRect;

    // The captures form a chain: the card prefab owns the row prefab, which owns the coins.
    // Everything a late instantiation needs therefore lives as long as the grid manager holds the
    // card prefab.
    auto rowPrefab = std::make_shared<Engine::Prefab>(Engine::Prefab{"Upgrade Row", [coins](Engine::GameObject& row) { BuildRow(row, coins); }});
    auto cardPrefab = std::make_shared<Engine::Prefab>(
        Engine::Prefab{"Upgrade Card", [rowPrefab](Engine::GameObject& card) { BuildCard(card, rowPrefab); }});

    auto& grid = Engine::GameObject::Create("UpgradeGridManager").AddComponent<Managers::UpgradeGridManager>();
    grid.upgradeItemPrefab = cardPrefab;
    // The same rectangle the scroll view moves, so cards placed under it scroll and are stacked by
    // its layout group.
    grid.contentRectTransform = contentRect;
    grid.totalCoinText = &wallet;
    grid.scrollRect = &scroll;
}

}
