#pragma once

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/systems/BaseLevelManager.h"
#include "game/systems/BossLevelData.h"
#include "game/systems/UnitData.h"

#include <vector>

namespace Characters {
class Unit;
}

namespace Systems {

// Runs the track of boss levels: sets a boss with its escort against the player's army, scales them
// by the level's row of the boss table, pays the row's reward on a victory and returns to the boss menu.
class BossLevelCreatorSystem : public BaseLevelManager {
public:
    static constexpr int BossLevelCount = 100;

    [[nodiscard]] static BossLevelCreatorSystem* Instance() { return _instance.Get(); }

    int currentBossLevel = 1;
    // Row level - 1 serves the boss level; filled before the first frame.
    std::vector<BossLevelData> bossLevels;
    UnitData pawnData;
    UnitData archerData;
    UnitData catapultData;

    Engine::Task<void> LoadBossLevel();
    // Leaves the boss menu for the set-up of the boss level currentBossLevel. A set-up that fails is
    // logged and brings the game back to the boss menu.
    void SetupBossLevel();
    // The end of a boss fight: the end panel is filled; a win pays the reward into the wallet and moves
    // to the next boss level, both stored at once; energy is reset.
    void OnBossFightComplete(bool playerWon);

    [[nodiscard]] static Engine::Vector3 CalculateBossSpawnPosition();
    // Lays count units of the kind out around the centre and appends them to units; each adds its weight
    // to PlayerCapacity. Throws std::out_of_range naming "formationType" for an unknown layout.
    void SpawnUnitsInFormation(const UnitData& unitData, int count, Engine::Vector3 centre,
                               std::vector<Characters::Unit*>& units);
    // The level's factor on a unit: attack and health times m, speed times the root of m, and the gold
    // worth of its type at this boss level.
    void ApplyDifficulty(Characters::Unit& unit, float multiplier) const;

    // The set-up screen's back button: the placed units and the escort go, back to the boss menu.
    void ExitButtonOnClick();

    void OnContinueClicked() override;
    void OnMultiplierClaimClicked() override;
    void OnSkipAdClicked() override;

protected:
    // Every child of the map but the hero goes.
    void ClearMainMapCanvas() override;
    void Awake() override;
    void Start() override;

private:
    // The table row of currentBossLevel; nothing while the table is empty.
    [[nodiscard]] const BossLevelData* CurrentRow() const;
    void SpawnBossLevel();
    void SpawnEscort(const BossLevelData& data, Engine::Vector3 centre, std::vector<Characters::Unit*>& units);
    void SetBossEndGameUI(bool playerWon);

    static inline Engine::Handle<BossLevelCreatorSystem> _instance;

    int _currentReward = 0;
    std::vector<Engine::Vector2> _offsets;
};

}
