#pragma once

#include "engine/audio/AudioDevice.h"

#include <unordered_map>
#include <vector>

namespace Engine {

// The device of machines without sound output, and of tests: nothing is heard, but every play
// lasts its clip's length in the runtime's real time, so callers see sounds start and end as they would.
class SilentAudioDevice : public AudioDevice {
public:
    [[nodiscard]] std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& path) override;

    [[nodiscard]] Channel AcquireChannel() override;
    void ReleaseChannel(Channel channel) override;

    void Play(Channel channel, const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Channel channel, float volume) override;
    void Stop(Channel channel) override;
    void Pause(Channel channel) override;
    void Resume(Channel channel) override;
    [[nodiscard]] bool IsPlaying(Channel channel) const override;
    [[nodiscard]] bool IsPaused(Channel channel) const override;

private:
    struct ChannelState {
        bool active = false;
        bool loop = false;
        bool paused = false;
        double length = 0.0;
        // Real time played before the latest resume, and when that resume happened.
        double playedBefore = 0.0;
        double resumedAt = 0.0;
    };

    [[nodiscard]] static double Now();
    [[nodiscard]] static double Played(const ChannelState& state);
    [[nodiscard]] static bool Sounding(const ChannelState& state);
    [[nodiscard]] ChannelState* Find(Channel channel);
    [[nodiscard]] const ChannelState* Find(Channel channel) const;

    std::unordered_map<Channel, ChannelState> _channels;
    std::vector<Channel> _freeChannels;
    Channel _nextChannel = 0;
};

}
