#pragma once

#include "engine/core/Component.h"

namespace Characters {

// Marks the player's hero; the battle keeps it as its hero when the hero registers.
class Hero : public Engine::Component {};

}
