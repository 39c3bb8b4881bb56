#pragma once

#include "engine/math/Vector3.h"

namespace Bench {

// The baselines' fighter: the same parts as the engine's fighter, held by value in one array.
struct PlainFighter {
    Engine::Vector3 position;
    float health = 100.0f;
    float damage = 10.0f;
    int target = -1;
    float speed = 1.0f;
    float travelled = 0.0f;
    float barFill = 1.0f;
    float cooldown = 0.75f;
    bool updates = false;
};

}
