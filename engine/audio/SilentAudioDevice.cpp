/*
 * Simulates playback by clock arithmetic alone, with no timer. Each claimed channel has a state in
 * _channels: Play stamps it with the current time, Pause banks the elapsed time in playedBefore,
 * Resume restarts the count, and the queries compare the total with the clip length when asked.
 * Calls for a channel that is not claimed do nothing or answer false.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/core/Runtime.h"

namespace Engine {

std::shared_ptr<AudioClip> SilentAudioDevice::LoadClip(const std::filesystem::path& path)
{
    const auto header = ReadClipHeader(path);
    if (!header) {
        return nullptr;
    }
    return std::make_shared<AudioClip>(path.stem().string(), header->LengthSeconds());
}

AudioDevice::Channel SilentAudioDevice::AcquireChannel()
{
    // Released numbers are reused, the latest first: after acquiring 0 and 1 and releasing 0, the
    // next call returns 0 and _nextChannel stays 2.
    Channel channel = _nextChannel;
    if (_freeChannels.empty()) {
        ++_nextChannel;
    } else {
        channel = _freeChannels.back();
        _freeChannels.pop_back();
    }
    _channels[channel] = ChannelState{};
    return channel;
}

void SilentAudioDevice::ReleaseChannel(Channel channel)
{
    // Only a claimed channel goes back, so releasing one twice cannot hand its number to two
    // sources.
    if (_channels.erase(channel) > 0) {
        _freeChannels.push_back(channel);
    }
}

double SilentAudioDevice::Now() { return Runtime::HasCurrent() ? Time::RealtimeSinceStartup() : 0.0; }

double SilentAudioDevice::Played(const ChannelState& state)
{
    return state.paused ? state.playedBefore : state.playedBefore + (Now() - state.resumedAt);
}

bool SilentAudioDevice::Sounding(const ChannelState& state)
{
    return state.active && (state.loop || Played(state) < state.length);
}

SilentAudioDevice::ChannelState* SilentAudioDevice::Find(Channel channel)
{
    auto found = _channels.find(channel);
    return found == _channels.end() ? nullptr : &found->second;
}

const SilentAudioDevice::ChannelState* SilentAudioDevice::Find(Channel channel) const
{
    auto found = _channels.find(channel);
    return found == _channels.end() ? nullptr : &found->second;
}

void SilentAudioDevice::Play(Channel channel, const AudioClip& clip, [[maybe_unused]] float volume, bool loop)
{
    ChannelState* state = Find(channel);
    if (state == nullptr) {
        return;
    }
    *state = ChannelState{true, loop, false, clip.Length(), 0.0, Now()};
}

void SilentAudioDevice::SetVolume([[maybe_unused]] Channel channel, [[maybe_unused]] float volume) {}

void SilentAudioDevice::Stop(Channel channel)
{
    if (ChannelState* state = Find(channel)) {
        state->active = false;
        state->paused = false;
    }
}

void SilentAudioDevice::Pause(Channel channel)
{
    ChannelState* state = Find(channel);
    if (state == nullptr || state->paused || !Sounding(*state)) {
        return;
    }
    // Summed before the flag is set, because Played leaves out the running time of a paused
    // channel.
    state->playedBefore = Played(*state);
    state->paused = true;
}

void SilentAudioDevice::Resume(Channel channel)
{
    ChannelState* state = Find(channel);
    if (state == nullptr || !state->paused) {
        return;
    }
    state->paused = false;
    // A 5 second clip started at 10 and paused at 12 has 2 seconds played; resumed at 20, it ends
    // at 23.
    state->resumedAt = Now();
}

bool SilentAudioDevice::IsPlaying(Channel channel) const
{
    const ChannelState* state = Find(channel);
    return state != nullptr && !state->paused && Sounding(*state);
}

bool SilentAudioDevice::IsPaused(Channel channel) const
{
    const ChannelState* state = Find(channel);
    return state != nullptr && state->paused;
}

}
