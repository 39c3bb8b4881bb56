#pragma once

#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Characters {
class Unit;
}

namespace Systems {

// Where both level creators put their units: under the battlefield's map object.
struct MapSpawner {
    MapSpawner() = delete;

    // Nothing when the scene has no map object.
    [[nodiscard]] static Engine::Transform* MapTransform();
    // A unit from the template at the world position under the map; nothing, logged, when the
    // template has no Unit component.
    static Characters::Unit* SpawnUnit(const Engine::Prefab& prefab, Engine::Vector3 position);
};

}
