#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

#include <memory>

namespace Engine {

// Plays one clip at a time on a channel of its own, claimed at its first play and given back when
// the source is destroyed.
class AudioSource : public Component {
public:
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }

    [[nodiscard]] float Volume() const { return _volume; }
    // Also changes the volume of the play in progress.
    void SetVolume(float volume);
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // Starts the clip from its beginning; nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    // Resumes a paused play; a stopped or finished one stays silent.
    void UnPause();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The device the channel belongs to, when the source holds one on the current device.
    [[nodiscard]] AudioDevice* ClaimedDevice() const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;
    std::weak_ptr<AudioDevice> _device;
    AudioDevice::Channel _channel = 0;
};

}
