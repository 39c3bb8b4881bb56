#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Projectiles {

// Launches a catapult's fireball towards a target point.
class CatapultVolley : public Engine::Component {
public:
    static constexpr float FireballVolume = 0.5f;

    Engine::Vector3 enemyPosition;
    bool isPlayerVolley = false;
    float damage = 0.0f;
    float fireballExplosionRadius = 0.0f;
    // About the screen's normal, in degrees.
    float rotation = 0.0f;

    void Initialize(Engine::Vector3 targetPosition, Engine::Vector3 unitPosition, bool isPlayer);
};

}
