/*
 * Plays a clip through a channel claimed from the current audio device at the first play.
 * ClaimedDevice checks an existing claim before use, so the channel number counts only while the
 * device that issued it is still the runtime's; otherwise Play claims a new channel and the other
 * calls reach no device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

void AudioSource::Awake()
{
    if (_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy()
{
    if (AudioDevice* device = ClaimedDevice()) {
        // Stopped before release, since a released channel number may go to another source.
        device->Stop(_channel);
        device->ReleaseChannel(_channel);
    }
    _device.reset();
}

AudioDevice* AudioSource::ClaimedDevice() const
{
    auto device = _device.lock();
    // A channel of a device that has since been replaced is of no use.
    if (!device || !Runtime::HasCurrent() || Runtime::Current().GetService<AudioDevice>() != device.get()) {
        return nullptr;
    }
    return device.get();
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = ClaimedDevice()) {
        device->SetVolume(_channel, _volume);
    }
}

void AudioSource::Play()
{
    if (!_clip) {
        return;
    }
    // Stopping, pausing or disabling keeps the claim, so a replay reuses the channel.
    AudioDevice* device = ClaimedDevice();
    if (device == nullptr) {
        device = &AudioDevice::Current();
        _channel = device->AcquireChannel();
        _device = device->weak_from_this();
    }
    // The loop flag is handed over only here, so SetLoop takes effect at the next Play.
    device->Play(_channel, *_clip, _volume, _loop);
}

void AudioSource::Stop()
{
    if (AudioDevice* device = ClaimedDevice()) {
        device->Stop(_channel);
    }
}

void AudioSource::Pause()
{
    if (AudioDevice* device = ClaimedDevice()) {
        device->Pause(_channel);
    }
}

void AudioSource::UnPause()
{
    if (AudioDevice* device = ClaimedDevice()) {
        device->Resume(_channel);
    }
}

bool AudioSource::IsPlaying() const
{
    const AudioDevice* device = ClaimedDevice();
    return device != nullptr && device->IsPlaying(_channel);
}

bool AudioSource::IsPaused() const
{
    const AudioDevice* device = ClaimedDevice();
    return device != nullptr && device->IsPaused(_channel);
}

}
