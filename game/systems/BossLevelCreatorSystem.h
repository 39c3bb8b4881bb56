#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Systems {

// Runs the track of boss levels; for now it keeps the boss level reached and takes the end of a boss fight.
class BossLevelCreatorSystem : public Engine::Component {
public:
    static constexpr int BossLevelCount = 100;

    [[nodiscard]] static BossLevelCreatorSystem* Instance() { return _instance.Get(); }

    int currentBossLevel = 1;
    bool DidPlayerWin = false;

    Engine::Task<void> LoadBossLevel();
    // The end of a boss fight: a win moves to the next boss level and saves it; energy is reset.
    void OnBossFightComplete(bool playerWon);

protected:
    void Awake() override;

private:
    static inline Engine::Handle<BossLevelCreatorSystem> _instance;
};

}
