#pragma once

#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "game/core/Enums.h"
#include "game/core/Singleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Managers {

// Plays the game's sound cues from per-cue pools of sources, with a cap on the plays of each cue
// that may sound at once. Nothing new plays while the player's sound setting is off.
class SoundManager : public Core::Singleton<SoundManager> {
public:
    using Sound = Core::Enums::Sound;

    struct SoundLimits {
        int maxSimultaneousPlays;
        int maxPoolSize;
    };

    static constexpr int DefaultMaxSimultaneousPlays = 10;
    static constexpr int DefaultMaxPoolSize = 12;

    SoundManager();

    void PlaySound(Sound sound, float volume, bool loop);
    // Once, without looping, through the instance when there is one.
    static void PlayCue(Sound sound, float volume);
    // The interface's click, at the usual level.
    static void PlayButtonClick();
    void StopSound(Sound sound);
    void StopAllSounds();
    void PauseAllSounds();
    void ResumeAllSounds();
    [[nodiscard]] bool IsSoundPlaying(Sound sound) const;
    // Lasts until the source's next play, which sets the volume again.
    void SetVolume(Sound sound, float volume);
    void SetGlobalVolume(float volume);

protected:
    void Awake() override;

private:
    struct PooledSource {
        Engine::Handle<Engine::AudioSource> source;
        // The counted play the source sounds, 0 for none.
        std::uint64_t play = 0;
    };

    void InitializeSoundPools();
    [[nodiscard]] SoundLimits GetLimitsForSound(Sound sound) const;
    [[nodiscard]] PooledSource& GetAudioSourceFromPool(Sound sound, const SoundLimits& limits);
    Engine::AudioSource& CreateNewAudioSource(Sound sound);
    [[nodiscard]] std::shared_ptr<Engine::AudioClip> GetAudioClip(Sound sound) const;
    [[nodiscard]] bool IsStillSounding(Sound sound, std::uint64_t play) const;
    Engine::Routine ReturnToPoolAfterPlay(Sound sound, std::uint64_t play, std::uint64_t stopGeneration);

    std::map<Sound, std::vector<PooledSource>> _soundPools;
    std::map<Sound, std::int32_t> _activeSoundCounts;
    // Raised by every stop of a cue, so that the releases of the plays it cut off are dropped.
    std::map<Sound, std::uint64_t> _stopGenerations;
    std::map<Sound, SoundLimits> _customLimits;
    std::uint64_t _lastPlay = 0;
};

}
