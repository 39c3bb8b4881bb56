#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Managers {

// An obstacle area of the spatial registry; size is the full width and height.
struct ObstacleUnit {
    Engine::Transform* transform = nullptr;
    Engine::Vector2 size;
    bool isEllipse = false;
};

}
