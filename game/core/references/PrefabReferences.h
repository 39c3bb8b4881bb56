/*
 * Keeps the object templates in one component reached through Instance. The pointers share
 * ownership, so a template lives at least as long as it is held here, and const keeps users from
 * changing it through them. Each pointer is null until it is set.
 */
#pragma once

#include "engine/core/Prefab.h"
#include "game/core/Singleton.h"

#include <memory>

namespace Core {

// The object templates that managers instantiate, set when the scene is built.
class PrefabReferences : public Singleton<PrefabReferences> {
public:
    std::shared_ptr<const Engine::Prefab> heroPrefab;
    std::shared_ptr<const Engine::Prefab> bossPrefab;
    std::shared_ptr<const Engine::Prefab> pawnPrefab;
    std::shared_ptr<const Engine::Prefab> archerPrefab;
    std::shared_ptr<const Engine::Prefab> catapultPrefab;
    // Enemy units have their own templates, so replacing pawnPrefab leaves enemyPawnPrefab
    // unchanged.
    std::shared_ptr<const Engine::Prefab> enemyArcherPrefab;
    std::shared_ptr<const Engine::Prefab> enemyPawnPrefab;
    std::shared_ptr<const Engine::Prefab> enemyCatapultPrefab;
    // The arrow.
    std::shared_ptr<const Engine::Prefab> projectilePrefab;
    std::shared_ptr<const Engine::Prefab> boulderPrefab;
    std::shared_ptr<const Engine::Prefab> fireVolleyPrefab;
    std::shared_ptr<const Engine::Prefab> grenadePrefab;
    std::shared_ptr<const Engine::Prefab> catapultVolleyPrefab;
};

}
