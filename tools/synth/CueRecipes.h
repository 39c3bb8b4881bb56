#pragma once

#include "game/core/Enums.h"

#include <vector>

namespace Synth {

// How each of the game's sound cues is made: short, distinct effects built from tones and noise.
class CueRecipes {
public:
    [[nodiscard]] static std::vector<float> Render(Core::Enums::Sound sound);
};

}
