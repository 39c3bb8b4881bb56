#include "content/scenes/menus/MenuScenes.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"

namespace Content::MenuScenes {
namespace {

// A menu covers the screen above the bottom tabs, which stay usable.
constexpr float TabBarHeight = 340.0f;

void BuildMenu(const char* canvasName, const char* title)
{
    auto& canvas = UiFactory::Canvas(canvasName, 1);
    auto& area = UiFactory::Element(canvas, "Menu Area", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, TabBarHeight * 0.5f}, {0.0f, -TabBarHeight}});
    UiFactory::Image(area, "Menu Background", Placement::Stretch(), Engine::SpriteLibrary::Get("ui/panel"), MainScene::Style::PanelColor);
    UiFactory::Label(area, "Menu Title", Placement::At({0.5f, 1.0f}, {0.0f, -300.0f}, {1300.0f, 180.0f}), title, MainScene::Style::Heading);
}

}

void BuildUpgradeScene(Engine::Scene&) { BuildMenu("Upgrade Canvas", "UPGRADES"); }

void BuildBossMenuScene(Engine::Scene&) { BuildMenu("Boss Menu Canvas", "BOSS LEVELS"); }

}
