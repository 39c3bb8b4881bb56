#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

#include <vector>

namespace Bench {

// What a fighter of the benchmarks carries besides its five components and health-bar child.
enum class FighterKind { Idle, Updating, WithRoutine };

// A battle fighter's shape: five components on the unit (one with an Update when Updating, one that
// starts a cooldown routine in Start when WithRoutine) and a health-bar child with one component.
[[nodiscard]] Engine::Prefab FighterPrefab(FighterKind kind);
std::vector<Engine::GameObject*> SpawnFighters(int count, FighterKind kind);

// A component that starts a waiting routine for every fighter, owning them all.
class RoutineManager : public Engine::Component {
public:
    void StartFor(int count);
};

}
