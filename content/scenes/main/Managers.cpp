/*
 * Creates the scene's managers and level systems, one named game object for each, and sets the few
 * fields that come from content: the formation text, the difficulty steps and the tab backgrounds.
 * The order of the calls is part of the behaviour, since the game manager uses earlier managers
 * while it is being created.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "content/resources/TextAsset.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/managers/AdSetupManager.h"
#include "game/managers/BattleManager.h"
#include "game/managers/DataManager.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/EthernetCheckerManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/ManageScene.h"
#include "game/managers/SaveManager.h"
#include "game/managers/SkillManager.h"
#include "game/managers/SoundManager.h"
#include "game/managers/UIManager.h"
#include "game/managers/UnitManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/systems/BossLevelCreatorSystem.h"
#include "game/systems/LevelCreatorSystem.h"

namespace Content::MainScene {
namespace {

constexpr const char* FormationFile = "levels/formations.json";

// Puts a new component on a new object and returns it. Fields assigned through the returned
// reference are set after AddComponent has finished, so they cannot be seen by code that runs
// during the creation itself.
template <class T>
T& Manager(const char* name)
{
    return Engine::GameObject::Create(name).AddComponent<T>();
}

}

void BuildManagers()
{
    // The catalogue, the map list and the store come first: the game manager loads into them when created.
    Manager<Managers::SaveManager>("SaveManager");
    Manager<Managers::UpgradeManager>("UpgradeManager");
    Manager<Managers::DataManager>("DataManager");
    Manager<Managers::SoundManager>("SoundManager");
    Manager<Managers::ManageScene>("ManageScene");
    Manager<Managers::EnergyManager>("EnergyManager");
    Manager<Managers::UnitManager>("UnitManager");
    Manager<Managers::SkillManager>("SkillManager");
    Manager<Managers::AdSetupManager>("AdSetupManager");
    Manager<Managers::BattleManager>("BattleManager");
    Manager<Managers::EthernetCheckerManager>("EthernetCheckerManager");
    auto& levels = Manager<Systems::LevelCreatorSystem>("LevelCreatorSystem");
    levels.formationJsonFile = LoadTextAsset(FormationFile);
    // The ranges in the settings below adjoin without gap or overlap, 3 then 4 and 10 then 11;
    // keep them so when moving a boundary.
    levels.defaultStatIncreasePercentage = 0.25f;
    // Early levels meet enemies only a little stronger than the player's own units.
    levels.levelDifficultySettings = {{1, 3, 0.05f}, {4, 10, 0.15f}, {11, 30, 0.2f}};
    Manager<Systems::BossLevelCreatorSystem>("BossLevelCreatorSystem");

    auto& ui = Manager<Managers::UIManager>("UIManager");
    // The order matters to code that picks by index: 0 is the normal background, the same sprite
    // the tabs are built with, and 1 is the selected one.
    ui.bgImages = {Engine::SpriteLibrary::Get("ui/tab_normal"), Engine::SpriteLibrary::Get("ui/tab_selected")};

    // Stays last, after the save, upgrade and data managers it relies on and after the level
    // systems and the UI manager have received their fields.
    Manager<Managers::GameManager>("GameManager");
}

}
