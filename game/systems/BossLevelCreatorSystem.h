#pragma once

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "game/systems/BaseLevelManager.h"
#include "game/systems/BossLevelData.h"
#include "game/systems/UnitData.h"

#include <vector>

namespace Systems {

// Runs the track of boss levels; for now it keeps the boss level reached and takes the end of a boss fight.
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
    // Leaves the boss menu for the set-up of the boss level currentBossLevel.
    void SetupBossLevel();
    // The end of a boss fight: a win moves to the next boss level and saves it; energy is reset.
    void OnBossFightComplete(bool playerWon);

    // Puts the battlefield back: the hero re-created if it fell, every other child of the map gone.
    void UnsetupLevel() override;

protected:
    void Awake() override;
    void Start() override;

private:
    static inline Engine::Handle<BossLevelCreatorSystem> _instance;
};

}
