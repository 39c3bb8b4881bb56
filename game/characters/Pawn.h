#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

namespace Characters {

// The sword-slash particles of a melee fighter.
class Pawn : public Engine::Component {
public:
    Engine::Handle<Engine::ParticleSystem> swordSlashParticles;
};

}
