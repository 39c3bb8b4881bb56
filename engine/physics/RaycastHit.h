#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class CircleCollider;

// Where a ray first met a collider, and how far along the ray that was.
struct RaycastHit {
    CircleCollider* collider;
    Vector2 point;
    float distance;
};

}
