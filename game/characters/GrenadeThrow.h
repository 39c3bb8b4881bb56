#pragma once

#include "engine/math/Vector3.h"

namespace Managers {
class OrvexCastManager;
}

namespace Characters {

// The launch the two grenade throwers share: a grenade from the grenade template at the thrower's
// position, its looping fuse, and its record in the spatial registry.
class GrenadeThrow {
public:
    enum class Result { Launched, NoTemplate, NoGrenade };

    GrenadeThrow() = delete;

    // The blast radius is also the grenade's radius in the registry. Without a Grenade on the template
    // the object is removed and no fuse is lit: only an explosion would stop it.
    static Result Launch(Engine::Vector3 from, Engine::Vector3 target, bool isPlayer, float damage, float explosionRadius,
                         Managers::OrvexCastManager* registry);
};

}
