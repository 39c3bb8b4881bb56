/*
 * Builds the start page of the main menu and the tab bar below it, which are two separate groups
 * on the canvas and can be shown independently. Both are filled while being built, then left
 * inactive and published through ObjectReferences for other code to wake. Each tab comes back from
 * a local helper as a button, a background image and an icon object, and these go to three
 * different owners: the object references, the component references and the UI manager.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "content/scenes/main/MainSceneStyle.h"
#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/references/ComponentReferences.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/UIManager.h"

namespace Content::MainScene {
namespace {

// Pointers into objects the scene owns; the struct only carries them from BuildTab to the
// assignments in BuildMainMenu.
struct Tab {
    Engine::Button* button;
    Engine::Image* background;
    Engine::GameObject* icon;
};

Tab BuildTab(Engine::GameObject& bar, const std::string& name, float x, const char* icon, const std::string& caption)
{
    auto parts = UiFactory::Button(bar, name, Placement::At({0.5f, 0.5f}, {x, 0.0f}, {440.0f, 260.0f}), "",
                                   Engine::SpriteLibrary::Get("ui/tab_normal"));
    // The icon gets an element of its own with the image stretched inside it, because the UI
    // manager is given the icon as a game object and not as an image.
    auto& iconObject = UiFactory::Element(parts.button->Object(), name + " Icon", Placement::At({0.5f, 0.5f}, {0.0f, 25.0f}, {120.0f, 120.0f}));
    UiFactory::Image(iconObject, name + " Icon Image", Placement::Stretch(), Engine::SpriteLibrary::Get(icon));
    UiFactory::Label(parts.button->Object(), name + " Caption", Placement::At({0.5f, 0.0f}, {0.0f, 36.0f}, {420.0f, 60.0f}),
                     caption, Style::Caption);
    return {parts.button, parts.image, &iconObject};
}

}

void BuildMainMenu(Engine::GameObject& canvas, Core::ObjectReferences& objects, Core::ComponentReferences& components)
{
    auto& group = UiFactory::Element(canvas, "Main Menu Group", Placement::Stretch());
    UiFactory::Image(group, "Title Banner", Placement::At({0.5f, 1.0f}, {0.0f, -520.0f}, {1240.0f, 300.0f}),
                     Engine::SpriteLibrary::Get("ui/panel"), Style::Bar);
    UiFactory::Label(group, "Title", Placement::At({0.5f, 1.0f}, {0.0f, -520.0f}, {1200.0f, 240.0f}), "SKIRMISH", Style::Title);
    auto start = UiFactory::Button(group, "Start Button", Placement::At({0.5f, 0.0f}, {0.0f, 620.0f}, {760.0f, 240.0f}), "PLAY",
                                   Engine::SpriteLibrary::Get("ui/button"), Style::Accent, Style::ButtonText);
    objects.startButton = start.button;
    BuildEnergyUpgradeButton(group);
    group.SetActive(false);
    objects.mainMenuGroup = &group;

    // Anchored across the whole bottom edge: no extra width, 340 high and centred at 170, so the
    // bar's lower side rests on the canvas edge at 170 - 170 = 0.
    auto& bar = UiFactory::Element(canvas, "Main Bottom Tab Container", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 170.0f}, {0.0f, 340.0f}});
    UiFactory::Image(bar, "Tab Bar Background", Placement::Stretch(), Engine::SpriteLibrary::Get("ui/panel"), Style::Bar);
    // Tabs are 440 wide and stand 470 apart, which leaves a gap of 30 between neighbours.
    const Tab upgrades = BuildTab(bar, "Upgrades Tab", -470.0f, "ui/icon_upgrades", "UPGRADES");
    const Tab battle = BuildTab(bar, "Battle Tab", 0.0f, "ui/icon_battle", "BATTLE");
    const Tab boss = BuildTab(bar, "Boss Tab", 470.0f, "ui/icon_boss", "BOSS");
    bar.SetActive(false);
    objects.mainBottomTabContainer = &bar;

    objects.upgradesTabButton = upgrades.button;
    objects.mainMenuTabButton = battle.button;
    objects.bossTabButton = boss.button;
    components.upgradesTabImage = upgrades.background;
    components.battleTabImage = battle.background;
    components.bossTabImage = boss.background;

    // The manager must exist by now for the icons to reach it, and Build calls BuildManagers
    // earlier for that. Without an instance the menu is still built, but these three fields are
    // not set.
    if (auto* ui = Managers::UIManager::Instance()) {
        ui->upgradesMenuImage = upgrades.icon;
        ui->battleMenuImage = battle.icon;
        ui->bossMenuImage = boss.icon;
    }
}

}
