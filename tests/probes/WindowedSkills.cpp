// Plays the first level of the game's main scene, in a window, for the skill buttons to be used by hand:
// the level is set up as PLAY does, an army of archers and catapults joins the hero, the battle button's
// step starts the battle, and then the armies stand still and the enemies cannot fall, so that only the
// skills act. Prints "battle started", then the window points (from the top-left corner) of the
// grenade, fire-volley and catapult-volley buttons and of the two field points the window test drags
// to, then "grenade thrown at X Y", "fire volley fired" and "fireball thrown at X Y" (field
// coordinates) as the skills fire.
// Usage: WindowedSkills DATA_FOLDER
#include "tests/probes/ProbeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/platform/sdl/AppEntry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Unit.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UnitManager.h"
#include "game/projectiles/FireVolley.h"
#include "game/projectiles/Grenade.h"
#include "game/systems/LevelCreatorSystem.h"

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace {

using Managers::GameManager;

constexpr Engine::Vector3 GrenadeTarget{1.0f, 2.0f, 0.0f};
constexpr Engine::Vector3 FireballTarget{-1.0f, 3.0f, 0.0f};
constexpr int Energy = 30;

void Spawn(const std::shared_ptr<const Engine::Prefab>& prefab, float x, float y)
{
    Engine::Transform* parent = &Core::ObjectReferences::Instance()->mainMapCanvas->GetTransform();
    Engine::Instantiate(*prefab, {x, y, 0.0f}, 0.0f, parent);
}

void PlaceArmy()
{
    const Core::PrefabReferences& prefabs = *Core::PrefabReferences::Instance();
    for (int column = 0; column < 4; ++column) {
        Spawn(prefabs.archerPrefab, -1.5f + static_cast<float>(column), -2.5f);
    }
    Spawn(prefabs.catapultPrefab, -1.0f, -3.2f);
    Spawn(prefabs.catapultPrefab, 1.0f, -3.2f);
}

// Nobody moves or reaches anybody, and the enemies outlast every skill.
void HoldArmies(const Managers::UnitManager& units)
{
    for (Characters::Unit* unit : units.Units()) {
        unit->speed = 0.0f;
        unit->attackRange = 0.01f;
        if (!unit->isPlayerUnit) {
            unit->maxHealth = 1e9f;
            unit->currentHealth = 1e9f;
        }
    }
}

Engine::Vector2 WindowPoint(Engine::Vector2 screen) { return {screen.x, static_cast<float>(Engine::Screen::Height()) - screen.y}; }

void PrintButton(const char* name, const Engine::Handle<Engine::Button>& button)
{
    const auto* rect = button->GetComponent<Engine::RectTransform>();
    const Engine::Vector2 point = WindowPoint(rect->LocalPointToScreenPoint(rect->LocalRect().Center()).value());
    std::printf("%s button at %.0f %.0f\n", name, point.x, point.y);
}

void PrintTarget(const char* name, Engine::Vector3 target)
{
    const Engine::Vector2 point = WindowPoint(Core::ObjectReferences::Instance()->mainCamera->WorldToScreenPoint(target));
    std::printf("%s target at %.0f %.0f\n", name, point.x, point.y);
}

// Reports each new grenade of the blast radius once.
void ReportNew(Engine::Runtime& runtime, std::set<const Projectiles::Grenade*>& seen, float explosionRadius, const char* name)
{
    for (const Projectiles::Grenade* grenade : runtime.FindObjectsByType<Projectiles::Grenade>()) {
        if (grenade->explosionRadius == explosionRadius && seen.insert(grenade).second) {
            std::printf("%s thrown at %.2f %.2f\n", name, grenade->targetPosition.x, grenade->targetPosition.y);
        }
    }
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        return 2;
    }
    Engine::Runtime runtime;
    Probes::LoadMainScene(runtime, argv[1]);

    enum class Stage { Loading, SettingUp, Placed, Fighting } stage = Stage::Loading;
    std::set<const Projectiles::Grenade*> grenades;
    std::set<const Projectiles::Grenade*> fireballs;
    bool volleyFired = false;
    const int handler = runtime.AddPhaseHandler(Engine::FramePhase::Render, [&] {
        Managers::UnitManager* units = Managers::UnitManager::Instance();
        GameManager* game = GameManager::Instance();
        if (units == nullptr || game == nullptr) {
            return;
        }
        switch (stage) {
        case Stage::Loading:
            if (!units->playerUnits.Empty() && game->CurrentState() == GameManager::GameState::MainMenu) {
                Systems::LevelCreatorSystem::Instance()->PlayButtonOnClick();
                stage = Stage::SettingUp;
            }
            return;
        case Stage::SettingUp:
            if (game->CurrentState() == GameManager::GameState::Setup) {
                PlaceArmy();
                stage = Stage::Placed;
            }
            return;
        case Stage::Placed:
            if (!units->EnemyUnits.Empty() && units->CatapultUnits.Count() == 2 && units->ArcherUnits().Count() == 4) {
                Managers::BattleManager::Instance()->StartBattle();
                HoldArmies(*units);
                Managers::EnergyManager::Instance()->IncreaseEnergy(Energy);
                const Core::ObjectReferences& objects = *Core::ObjectReferences::Instance();
                std::printf("battle started\n");
                PrintButton("grenade", objects.grenadeButton);
                PrintButton("fire volley", objects.fireVolleyButton);
                PrintButton("catapult volley", objects.femButton);
                PrintTarget("grenade", GrenadeTarget);
                PrintTarget("fireball", FireballTarget);
                std::fflush(stdout);
                stage = Stage::Fighting;
            }
            return;
        case Stage::Fighting:
            ReportNew(runtime, grenades, 0.7f, "grenade");
            ReportNew(runtime, fireballs, 0.8f, "fireball");
            if (!volleyFired && !runtime.FindObjectsByType<Projectiles::FireVolley>().empty()) {
                volleyFired = true;
                std::printf("fire volley fired\n");
            }
            std::fflush(stdout);
            return;
        }
    });
    const char* const arguments[] = {argv[0]};
    const int result = Engine::RunApp(runtime, 1, arguments);
    runtime.RemovePhaseHandler(handler);
    return result;
}
