#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace Projectiles {

// Damage over time on the unit whose object carries it; it removes itself when its ticks are done and
// goes with the unit's object, so a burn never outlives its unit.
class BurningEffect : public Engine::Component {
public:
    static constexpr float TickInterval = 0.5f;

    void Initialize(float damage, float duration);

private:
    Engine::Routine Ticks();

    float _damage = 0.0f;
    float _duration = 0.0f;
};

}
