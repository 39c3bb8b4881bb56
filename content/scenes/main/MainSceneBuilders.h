#pragma once

namespace Engine {
class GameObject;
}

namespace Core {
class ObjectReferences;
class ComponentReferences;
}

namespace Content::MainScene {

// Builders of the main scene, each filling the reference holders with what it builds.
void BuildManagers();
void BuildBattlefield(Core::ObjectReferences& objects);
void BuildTopBar(Engine::GameObject& canvas, Core::ObjectReferences& objects);
void BuildMainMenu(Engine::GameObject& canvas, Core::ObjectReferences& objects, Core::ComponentReferences& components);
void BuildSetupPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects);
void BuildSkillArea(Engine::GameObject& canvas, Core::ObjectReferences& objects);
void BuildEndPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects, Core::ComponentReferences& components);
void BuildSettingsPanel(Engine::GameObject& canvas, Core::ObjectReferences& objects);

}
