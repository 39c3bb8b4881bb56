#pragma once

#include <memory>

namespace Engine {
class GameObject;
struct Prefab;
}

namespace Core {
class ObjectReferences;
class ComponentReferences;
class PrefabReferences;
}

namespace Managers {
class MapManager;
}

namespace Content::MainScene {

// Builders of the main scene, each filling the reference holders with what it builds.
void BuildManagers();
void BuildTemplates(Core::PrefabReferences& prefabs);
[[nodiscard]] std::shared_ptr<const Engine::Prefab> WorldCoinTemplate();
[[nodiscard]] std::shared_ptr<const Engine::Prefab> InterfaceCoinTemplate();
void BuildBattlefield(Core::ObjectReferences& objects, Core::ComponentReferences& components, const Core::PrefabReferences& prefabs);
void BuildMaps(Managers::MapManager& maps);
void BuildCoinFlight(Engine::GameObject& canvas, const Core::ObjectReferences& objects);
void BuildTopBar(Engine::GameObject& canvas, Core::ObjectReferences& objects);
void BuildMainMenu(Engine::GameObject& canvas, Core::ObjectReferences& objects, Core::ComponentReferences& components);
void BuildSetupPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects);
void BuildSkillArea(Engine::GameObject& canvas, Core::ObjectReferences& objects);
void BuildEndPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects, Core::ComponentReferences& components);
void BuildSettingsPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects);
// Needs the set-up panel and the main menu built: its steps point at their buttons.
void BuildTutorial(Core::ObjectReferences& objects, Core::ComponentReferences& components);
#ifndef NDEBUG
// Needs the main menu built: its opener sits over the title.
void BuildTesterPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects);
#endif
void BuildEnergyUpgradeButton(Engine::GameObject& mainMenuGroup);
void BuildSpriteDictionary(Engine::GameObject& references);
void BuildBossEscort(const Core::PrefabReferences& prefabs);

}
