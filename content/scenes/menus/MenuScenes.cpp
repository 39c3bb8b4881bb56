/*
 * Builds the two menu scenes from one frame. BuildMenu creates the canvas, background and title
 * and returns the area, which the list builder of the respective menu then fills. The scene
 * argument is not used.
 */
#include "content/scenes/menus/MenuScenes.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/scenes/menus/MenuBuilders.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/TextSpriteAsset.h"

#include <memory>

namespace Content::MenuScenes {
namespace {

// A menu covers the screen above the bottom tabs, which stay usable.
constexpr float TabBarHeight = 340.0f;

Engine::GameObject& BuildMenu(const char* canvasName, const char* title)
{
    auto& canvas = UiFactory::Canvas(canvasName, 1);
    // Stretched, 340 shorter and moved up by 170, so the top edge stays and the bottom rises by
    // exactly the height of the tab bar.
    auto& area = UiFactory::Element(canvas, "Menu Area", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, TabBarHeight * 0.5f}, {0.0f, -TabBarHeight}});
    UiFactory::Image(area, "Menu Background", Placement::Stretch(), Engine::SpriteLibrary::Get("ui/panel"), MainScene::Style::PanelColor);
    UiFactory::Label(area, "Menu Title", Placement::At({0.5f, 1.0f}, {0.0f, -300.0f}, {1300.0f, 180.0f}), title, MainScene::Style::Heading);
    return area;
}

}

// Each call makes a new asset, so a list builder calls it once and shares the result.
std::shared_ptr<const Engine::TextSpriteAsset> CoinSprites()
{
    auto sprites = std::make_shared<Engine::TextSpriteAsset>();
    sprites->sprites.push_back(Engine::SpriteLibrary::Get("items/coin"));
    return sprites;
}

void BuildUpgradeScene(Engine::Scene&) { BuildUpgradeList(BuildMenu("Upgrade Canvas", "UPGRADES")); }

void BuildBossMenuScene(Engine::Scene&) { BuildBossList(BuildMenu("Boss Menu Canvas", "BOSS LEVELS")); }

}
