#pragma once

#include "game/core/Enums.h"
#include "game/managers/SoundManager.h"

namespace Battle {

// The battle's cues, never looped; nothing plays while there is no sound manager.
struct BattleSounds {
    BattleSounds() = delete;

    static void Play(Core::Enums::Sound sound, float volume)
    {
        if (Managers::SoundManager* sounds = Managers::SoundManager::Instance()) {
            sounds->PlaySound(sound, volume, false);
        }
    }

    static void Stop(Core::Enums::Sound sound)
    {
        if (Managers::SoundManager* sounds = Managers::SoundManager::Instance()) {
            sounds->StopSound(sound);
        }
    }
};

}
