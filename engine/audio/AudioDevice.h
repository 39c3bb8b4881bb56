#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavHeader.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Engine {

// What sound plays through, a runtime service. Sounds play on channels that sources claim for
// themselves, so one source never cuts off another. The SDL backend mixes to the speakers; the
// silent one only keeps time.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    using Channel = int;

    virtual ~AudioDevice() = default;

    // A WAV file as a clip; nullptr with an error logged when it cannot be read.
    [[nodiscard]] virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& path) = 0;

    [[nodiscard]] virtual Channel AcquireChannel() = 0;
    virtual void ReleaseChannel(Channel channel) = 0;

    // Starts the clip from its beginning on the channel, replacing what the channel played.
    virtual void Play(Channel channel, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Channel channel, float volume) = 0;
    virtual void Stop(Channel channel) = 0;
    // Pausing a channel that is not playing does nothing; resuming one that is not paused neither.
    virtual void Pause(Channel channel) = 0;
    virtual void Resume(Channel channel) = 0;
    // Sounding now: a paused channel is not playing.
    [[nodiscard]] virtual bool IsPlaying(Channel channel) const = 0;
    [[nodiscard]] virtual bool IsPaused(Channel channel) const = 0;

    // The current runtime's device; a silent one is installed on first use when none was set.
    [[nodiscard]] static AudioDevice& Current();

protected:
    // The header of a clip to load; nothing, with the error logged, when the file cannot be a clip.
    [[nodiscard]] static std::optional<WavHeader> ReadClipHeader(const std::filesystem::path& path);
};

}
