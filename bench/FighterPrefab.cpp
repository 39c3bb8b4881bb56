/*
 * Builds the fighters that the benchmarks spawn, from empty or nearly empty components, so that
 * the engine's own handling dominates the cost. FighterPrefab returns a template whose builder
 * adds the components and the health-bar child, and SpawnFighters instantiates it count times on a
 * grid. RoutineManager starts the same endless cooldown routine that Cooldowns starts per fighter,
 * but runs all of them from one component.
 */
#include "bench/FighterPrefab.h"

#include "engine/async/Routine.h"

namespace Bench {
namespace {

// Never finishes by itself: after each 0.75 second wait it loops straight into the next one.
Engine::Routine Cooldown()
{
    while (true) {
        co_await Engine::WaitForSeconds(0.75);
    }
}

struct Health : Engine::Component {
    float value = 100.0f;
};
struct Attack : Engine::Component {
    float damage = 10.0f;
};
struct Target : Engine::Component {
    Engine::Handle<Engine::GameObject> enemy;
};
struct Bar : Engine::Component {
    float fill = 1.0f;
};
struct Steering : Engine::Component {
    float speed = 1.0f;
};
struct Mover : Engine::Component {
    float travelled = 0.0f;

protected:
    void Update() override { travelled += 0.01f; }
};
struct Cooldowns : Engine::Component {
protected:
    void Start() override { StartRoutine(Cooldown()); }
};

}

Engine::Prefab FighterPrefab(FighterKind kind)
{
    return {"Fighter", [kind](Engine::GameObject& fighter) {
                fighter.AddComponent<Health>();
                fighter.AddComponent<Attack>();
                fighter.AddComponent<Target>();
                if (kind == FighterKind::Updating) {
                    fighter.AddComponent<Mover>();
                } else {
                    fighter.AddComponent<Steering>();
                }
                // The two branches together add two components for each kind, which keeps the
                // total at five. Idle gets Steering twice.
                if (kind == FighterKind::WithRoutine) {
                    fighter.AddComponent<Cooldowns>();
                } else {
                    fighter.AddComponent<Steering>();
                }
                auto& bar = Engine::GameObject::Create("HealthBar", &fighter.GetTransform());
                bar.AddComponent<Bar>();
            }};
}

std::vector<Engine::GameObject*> SpawnFighters(int count, FighterKind kind)
{
    const Engine::Prefab prefab = FighterPrefab(kind);
    std::vector<Engine::GameObject*> fighters;
    fighters.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Fills rows of 100, one unit apart: fighter 250 stands at (50, 2).
        fighters.push_back(&Engine::Instantiate(prefab, {static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f}));
    }
    return fighters;
}

void RoutineManager::StartFor(int count)
{
    for (int i = 0; i < count; ++i) {
        StartRoutine(Cooldown());
    }
}

}
