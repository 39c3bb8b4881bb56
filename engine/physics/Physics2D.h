#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/CircleGrid.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class CircleCollider;
class Runtime;

// The runtime's circle colliders and the ray and overlap queries over them. The grid is rebuilt once a
// frame in the Input phase, before any Start or Update, from the colliders live then, at their world
// positions, radii and layers then. A collider disabled or destroyed since is never returned; one
// enabled since is found from the next rebuild on. Fetch it once (Install) and keep the reference.
// The queries only read, so ParallelFor bodies may call them and keep or compare the colliders they
// return (not touch them), as long as no collider is enabled, disabled or destroyed meanwhile.
class Physics2D {
public:
    explicit Physics2D(Runtime& runtime);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Makes a query world the runtime's Physics2D service, once.
    static Physics2D& Install(Runtime& runtime);

    // The first collider the ray meets within the distance whose layer is in the mask; on equal
    // distances the one registered first. A ray starting inside a collider meets it at distance 0. A
    // zero direction or a negative distance meets nothing.
    [[nodiscard]] std::optional<RaycastHit> Raycast(Vector2 origin, Vector2 direction, float distance,
                                                    std::uint32_t layerMask) const;
    // Clears `out` and fills it with the colliders touching the circle whose layer is in the mask, in
    // registration order.
    void OverlapCircle(Vector2 centre, float radius, std::uint32_t layerMask, std::vector<CircleCollider*>& out) const;

    // Takes the live colliders' current state; the frame calls it.
    void Rebuild();

private:
    friend class CircleCollider;

    void Register(CircleCollider& collider);
    void Unregister(CircleCollider& collider);
    static void Report(CircleCollider& collider);

    Runtime& _runtime;
    int _handler;
    // In registration order; null where a collider left since the last rebuild. Index i below the
    // grid's count is the grid's circle i.
    std::vector<CircleCollider*> _colliders;
    std::vector<CircleGrid::Circle> _circles;
    CircleGrid _grid;
};

}
