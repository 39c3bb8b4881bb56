#pragma once

#include "engine/core/GameObject.h"
#include "game/characters/Unit.h"
#include "game/systems/BossLevelCreatorSystem.h"
#include "tests/game/systems/LevelFlowFixture.h"

#include <vector>

namespace GameTests {

// A returning player's main scene with the boss track: a boss level set up as the boss menu's play
// button does, and a fight that ends at once with the gold earned and the result.
class BossLevelFixture : public LevelFlowFixture {
protected:
    using Unit = Characters::Unit;

    [[nodiscard]] static Systems::BossLevelCreatorSystem& Bosses() { return *Systems::BossLevelCreatorSystem::Instance(); }

    // The set-up, and the frames the spawned units take to join the battlefield.
    void SetUpBossLevel(int level)
    {
        Bosses().currentBossLevel = level;
        Bosses().SetupBossLevel();
        world->Step(3);
        ASSERT_EQ(Game().CurrentState(), GameState::BossSetup);
    }

    void PlayBossLevel(int level, bool won, double gold)
    {
        SetUpBossLevel(level);
        Game().ChangeGameState(GameState::BossBattle);
        Game().AddCurrency(gold, false);
        Bosses().OnBossFightComplete(won);
        Game().ChangeGameState(won ? GameState::BossVictory : GameState::BossDefeat);
        world->Step();
    }

    // The enemies still standing, the boss among them.
    [[nodiscard]] static std::vector<Unit*> Enemies()
    {
        std::vector<Unit*> enemies;
        for (Unit* unit : Engine::Runtime::Current().FindObjectsByType<Unit>()) {
            if (!unit->isPlayerUnit && !unit->Object().IsDestroyRequested()) {
                enemies.push_back(unit);
            }
        }
        return enemies;
    }

    [[nodiscard]] static std::vector<Unit*> EnemiesOfType(Unit::UnitType type)
    {
        std::vector<Unit*> found;
        for (Unit* unit : Enemies()) {
            if (unit->unitType == type) {
                found.push_back(unit);
            }
        }
        return found;
    }

    [[nodiscard]] bool ReturnsToBossMenu()
    {
        return world->StepUntil([] { return Game().CurrentState() == GameState::BossMenu; }, 2000);
    }
};

}
