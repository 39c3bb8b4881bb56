/*
 * Prepares the boss menu's list: a content area, a prefab that can build one boss entry, and a
 * BossLevelGridManager that receives both. No entry is created here. Each time the prefab is
 * instantiated, its function runs on a fresh object, adds picture, labels and play button, and
 * links them to the entry's BossLevelItemUI.
 */
#include "content/scenes/main/MainSceneStyle.h"
#include "content/scenes/menus/MenuBuilders.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/managers/BossLevelGridManager.h"
#include "game/ui/BossLevelItemUI.h"

#include <memory>

namespace Content::MenuScenes {
namespace {

namespace Style = MainScene::Style;

// The level and reward labels start empty and are reached through the item's pointers. Both get
// the coin sprites, so either text can contain the coin tag.
void BuildEntry(Engine::GameObject& entry, const std::shared_ptr<const Engine::TextSpriteAsset>& coins)
{
    auto& rect = entry.AddComponent<Engine::RectTransform>();
    rect.sizeDelta = {1240.0f, 1100.0f};
    auto& background = entry.AddComponent<Engine::Image>();
    background.SetSprite(Engine::SpriteLibrary::Get("ui/panel"));
    background.SetColor(Style::Bar);
    auto& item = entry.AddComponent<UI::BossLevelItemUI>();

    UiFactory::Image(entry, "Boss Picture", Placement::At({0.5f, 1.0f}, {0.0f, -260.0f}, {380.0f, 380.0f}),
                     Engine::SpriteLibrary::Get("units/boss"))
        .raycastTarget = false;
    auto& level = UiFactory::Label(entry, "Level Text", Placement::At({0.5f, 0.5f}, {0.0f, -40.0f}, {1100.0f, 150.0f}), "", Style::Heading);
    level.spriteAsset = coins;
    auto& reward = UiFactory::Label(entry, "Reward Text", Placement::At({0.5f, 0.5f}, {0.0f, -200.0f}, {1100.0f, 120.0f}), "", Style::Body);
    reward.spriteAsset = coins;
    auto play = UiFactory::Button(entry, "Play Button", Placement::At({0.5f, 0.0f}, {0.0f, 170.0f}, {700.0f, 220.0f}), "FIGHT",
                                  Engine::SpriteLibrary::Get("ui/button"), Style::Danger, Style::ButtonText);
    item.levelText = &level;
    item.rewardText = &reward;
    item.playButton = play.button;
}

}

void BuildBossList(Engine::GameObject& area)
{
    const auto coins = CoinSprites();
    // Stretched over the area, then made 400 shorter and moved down by 200: the bottom edge stays
    // and the top drops by 400. The menu title ends 390 below the top, so the content starts just
    // under it.
    auto& content = UiFactory::Element(area, "Boss Content", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -200.0f}, {0.0f, -400.0f}});
    // The lambda keeps its own shared pointer to the coins, since it can run long after this
    // function has returned. The entries all share that one sprite asset.
    auto entryPrefab = std::make_shared<Engine::Prefab>(
        Engine::Prefab{"Boss Level Item", [coins](Engine::GameObject& entry) { BuildEntry(entry, coins); }});
    auto& grid = Engine::GameObject::Create("BossLevelGridManager").AddComponent<Managers::BossLevelGridManager>();
    grid.bossLevelItemPrefab = entryPrefab;
    grid.contentRectTransform = content.GetComponent<Engine::RectTransform>();
}

}
