/*
 * Ties a circle's membership in the physics world to its enabled state; leaving without a world
 * does nothing.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

void CircleCollider::OnEnable() { Physics2D::Install(Runtime::Current()).Register(*this); }

void CircleCollider::OnDisable()
{
    if (_world != nullptr) {
        _world->Unregister(*this);
    }
}

}
