#pragma once

#include "engine/core/Component.h"

#include <cstddef>

namespace Engine {

class Physics2D;

// A circle around its object's world position that ray and overlap queries find while it is live.
// It registers with the runtime's Physics2D when enabled (installing it on first use) and leaves it
// when disabled or destroyed. Position, radius and layer are read when the grid is rebuilt.
class CircleCollider final : public Component {
public:
    float Radius = 0.5f;
    // 0 to 31; a query finds the collider when its mask has the bit 1 << Layer.
    int Layer = 0;
    // The component that answers for this circle when a query hits it; set and read by the game only.
    Component* Attached = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;

    Physics2D* _world = nullptr;
    // The place in the world's registration order.
    std::size_t _slot = 0;
    bool _reported = false;
};

}
