/*
 * Assembles the whole main scene by calling the builders in a fixed order. One "References" object
 * holds the object, component and prefab holders, which are passed from builder to builder, so a
 * later step can use what an earlier one has stored.
 */
#include "content/scenes/main/MainScene.h"

#include "content/scenes/main/MainSceneBuilders.h"
#include "content/ui/UiFactory.h"
#include "engine/core/GameObject.h"
#include "game/core/references/ComponentReferences.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"

namespace Content::MainScene {

void Build(Engine::Scene&)
{
    auto& references = Engine::GameObject::Create("References");
    auto& objects = references.AddComponent<Core::ObjectReferences>();
    auto& components = references.AddComponent<Core::ComponentReferences>();
    auto& prefabs = references.AddComponent<Core::PrefabReferences>();
    BuildSpriteDictionary(references);

    BuildManagers();
    // Fills the prefab holder. The escort and the battlefield take it as const and only read it,
    // so they have to follow.
    BuildTemplates(prefabs);
    BuildBossEscort(prefabs);
    BuildBattlefield(objects, components, prefabs);

    auto& canvas = UiFactory::Canvas("Main Canvas", 0);
    BuildMainMenu(canvas, objects, components);
    BuildSetupPanel(canvas, objects);
    BuildSkillArea(canvas, objects);
    BuildTopBar(canvas, objects);
    BuildCoinFlight(canvas, objects);
    BuildEndPanel(canvas, objects, components);
    BuildSettingsPanel(canvas, objects);
    BuildTutorial(objects, components);
#ifndef NDEBUG
    BuildTesterPanel(canvas, objects);
#endif
}

}
