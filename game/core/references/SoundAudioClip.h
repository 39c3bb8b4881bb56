#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/Enums.h"

#include <memory>

namespace Core {

// One row of the clip table: the clip played for a cue.
struct SoundAudioClip {
    Core::Enums::Sound sound = Core::Enums::Sound::GameStart;
    std::shared_ptr<Engine::AudioClip> audioClip;
};

}
