#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/prefs/Preferences.h"
#include "game/characters/Unit.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/GameManager.h"
#include "game/managers/OrvexCastManager.h"
#include "game/managers/UnitManager.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace GameTests {

// The main scene of a returning player with the battle's templates at hand: units are spawned by code,
// as placement and the level creators would, and the battle is started by switching the state.
class BattleFixture : public ::testing::Test {
protected:
    using GameState = Managers::GameManager::GameState;

    void SetUp() override
    {
        Engine::Preferences::SetInt("FirstTime", 0);
        world.LoadMainScene();
        // The hero registers a frame after the game is loaded.
        ASSERT_TRUE(world.StepUntil([] { return !Managers::UnitManager::Instance()->playerUnits.Empty(); }, 10));
    }

    [[nodiscard]] static Managers::GameManager& Game() { return *Managers::GameManager::Instance(); }
    [[nodiscard]] static Managers::UnitManager& Units() { return *Managers::UnitManager::Instance(); }
    [[nodiscard]] static Managers::OrvexCastManager& Registry() { return *Managers::OrvexCastManager::Instance(); }
    [[nodiscard]] static Core::PrefabReferences& Prefabs() { return *Core::PrefabReferences::Instance(); }
    [[nodiscard]] static Characters::Unit& Hero()
    {
        return *Core::ObjectReferences::Instance()->hero->GetComponent<Characters::Unit>();
    }

    static Characters::Unit& Spawn(const std::shared_ptr<const Engine::Prefab>& prefab, Engine::Vector3 position)
    {
        Engine::Transform* parent = &Core::ObjectReferences::Instance()->mainMapCanvas->GetTransform();
        return *Engine::Instantiate(*prefab, position, 0.0f, parent).GetComponent<Characters::Unit>();
    }

    // Steps until the unit has taken its statistics and registered.
    void Settle(int frames = 3) { world.Step(frames); }

    void StartBattle() { Game().ChangeGameState(GameState::Battle); }

    void StepSeconds(double seconds) { world.StepSeconds(seconds); }

    [[nodiscard]] bool BattleOver() const
    {
        const auto state = Game().CurrentState();
        return state == GameState::Victory || state == GameState::Defeat;
    }

    TestSupport::GameWorld world;
};

}
