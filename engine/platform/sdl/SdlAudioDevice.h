#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <vector>

namespace Engine {

// Sound through the SDL mixer. Each channel of the interface is a mixer channel; the mixer starts
// with enough of them for the game's pools and is given more when sources claim them all.
class SdlAudioDevice : public AudioDevice {
public:
    // The mixer on the default output; the silent device, with one info line, when there is no output.
    [[nodiscard]] static std::shared_ptr<AudioDevice> OpenOrSilent();

    struct Session;
    explicit SdlAudioDevice(std::shared_ptr<Session> session);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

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

    [[nodiscard]] int AllocatedChannels() const { return _allocatedChannels; }

private:
    [[nodiscard]] bool Valid(Channel channel) const { return channel >= 0 && channel < _nextChannel; }

    // Clips keep the mixer open until the last of them is released.
    std::shared_ptr<Session> _session;
    int _allocatedChannels = 0;
    Channel _nextChannel = 0;
    std::vector<Channel> _freeChannels;
};

}
