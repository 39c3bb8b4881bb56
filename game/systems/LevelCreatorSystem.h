#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Systems {

// Runs the ordinary levels; for now it keeps the player's level counters.
class LevelCreatorSystem : public Engine::Component {
public:
    [[nodiscard]] static LevelCreatorSystem* Instance() { return _instance.Get(); }

    int CurrentLevel = 1;
    int CurrentFormationLevel = 1;

    // Reads the five level counters from the saved progress.
    Engine::Task<void> LoadLevel();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline Engine::Handle<LevelCreatorSystem> _instance;

    int _currentFormationId = -1;
    int _consecutiveWins = 0;
    int _consecutiveDefeats = 0;
};

}
