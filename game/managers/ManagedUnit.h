#pragma once

namespace Engine {
class Transform;
}

namespace Characters {
class Unit;
}

namespace Managers {

// A moving circle of the spatial registry: a unit, an arrow or a grenade. `unit` is the fighter behind a
// unit's entry, and null for projectiles.
struct ManagedUnit {
    Engine::Transform* transform = nullptr;
    float radius = 0.0f;
    bool isProjectile = false;
    Characters::Unit* unit = nullptr;
};

}
