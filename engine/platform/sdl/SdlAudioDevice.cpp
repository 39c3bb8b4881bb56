/*
 * Plays clips through SDL_mixer and falls back to a silent device when the audio system or its
 * output can't be opened. OpenOrSilent opens the mixer and wraps it in a Session, which the device
 * and its loaded clips share, so the mixer closes after the last of them is gone. Sources acquire
 * a channel, play clips on it and release it; calls on a channel number that was not handed out
 * yet do nothing.
 */
#include "engine/platform/sdl/SdlAudioDevice.h"

#include "engine/log/Log.h"
#include "engine/audio/SilentAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The game's busiest moments need a few hundred sources at most.
constexpr int InitialChannels = 256;
constexpr int OutputFrequency = 44100;
constexpr int OutputChannels = 2;
constexpr int ChunkSize = 1024;

// Maps 0 to 1 onto the mixer's 0 to 128, rounding to the nearest step: 0.5 gives 64, and 1.7 is
// clamped to 1 and gives 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}

// Stands for one opened mixer: it is made only after both opening calls succeeded, and its
// destructor undoes them in reverse order. Copying is deleted because a copy would close the mixer
// twice.
struct SdlAudioDevice::Session {
    Session() = default;
    ~Session()
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

namespace {

class SdlClipData : public AudioClip::BackendData {
public:
    SdlClipData(Mix_Chunk* chunk, std::shared_ptr<SdlAudioDevice::Session> session)
        : _chunk(chunk), _session(std::move(session))
    {
    }
    // The chunk is freed in the body, before the _session member is released, so the mixer is
    // still open at that point even for the last clip.
    ~SdlClipData() override { Mix_FreeChunk(_chunk); }
    SdlClipData(const SdlClipData&) = delete;
    SdlClipData& operator=(const SdlClipData&) = delete;

    [[nodiscard]] Mix_Chunk* Chunk() const { return _chunk; }

private:
    Mix_Chunk* _chunk;
    std::shared_ptr<SdlAudioDevice::Session> _session;
};

}

std::shared_ptr<AudioDevice> SdlAudioDevice::OpenOrSilent()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio output (") + SDL_GetError() + "), sound is silent");
        return std::make_shared<SilentAudioDevice>();
    }
    if (Mix_OpenAudio(OutputFrequency, MIX_DEFAULT_FORMAT, OutputChannels, ChunkSize) != 0) {
        Log::Info(std::string("No audio output (") + Mix_GetError() + "), sound is silent");
        // Balances the successful SDL_InitSubSystem above, as no Session exists yet to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_shared<SilentAudioDevice>();
    }
    return std::make_shared<SdlAudioDevice>(std::make_shared<Session>());
}

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Session> session)
    : _session(std::move(session)), _allocatedChannels(Mix_AllocateChannels(InitialChannels))
{
}

// -1 means all channels. Clips may outlive the device and keep the mixer open, so the sound has to
// be stopped here.
SdlAudioDevice::~SdlAudioDevice() { Mix_HaltChannel(-1); }

std::shared_ptr<AudioClip> SdlAudioDevice::LoadClip(const std::filesystem::path& path)
{
    const auto header = ReadClipHeader(path);
    if (!header) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (chunk == nullptr) {
        Log::Error("Cannot load audio clip " + path.string() + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<AudioClip>(path.stem().string(), header->LengthSeconds(),
        std::make_shared<SdlClipData>(chunk, _session));
}

// Reuses the channel released last before taking a new number. When the numbers run out the
// mixer's channels are doubled, so the 257th simultaneous channel raises 256 to 512.
AudioDevice::Channel SdlAudioDevice::AcquireChannel()
{
    if (!_freeChannels.empty()) {
        const Channel channel = _freeChannels.back();
        _freeChannels.pop_back();
        return channel;
    }
    if (_nextChannel >= _allocatedChannels) {
        _allocatedChannels = Mix_AllocateChannels(std::max(InitialChannels, _allocatedChannels * 2));
    }
    return _nextChannel++;
}

void SdlAudioDevice::ReleaseChannel(Channel channel)
{
    if (!Valid(channel)) {
        return;
    }
    Mix_HaltChannel(channel);
    // Release a channel once per acquire: the list isn't searched for duplicates, and a number in
    // it twice would go to two sources.
    _freeChannels.push_back(channel);
}

void SdlAudioDevice::Play(Channel channel, const AudioClip& clip, float volume, bool loop)
{
    // The cast gives null for a clip whose data came from another backend, which is then not
    // played.
    const auto* data = dynamic_cast<const SdlClipData*>(clip.Backend());
    if (!Valid(channel) || data == nullptr) {
        return;
    }
    // A channel keeps the volume of its last play, so every play sets it again.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, data->Chunk(), loop ? -1 : 0) < 0) {
        Log::Warning("Cannot play audio clip " + clip.Name() + ": " + Mix_GetError());
    }
}

void SdlAudioDevice::SetVolume(Channel channel, float volume)
{
    if (Valid(channel)) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void SdlAudioDevice::Stop(Channel channel)
{
    if (Valid(channel)) {
        Mix_HaltChannel(channel);
    }
}

void SdlAudioDevice::Pause(Channel channel)
{
    if (IsPlaying(channel)) {
        Mix_Pause(channel);
    }
}

void SdlAudioDevice::Resume(Channel channel)
{
    if (IsPaused(channel)) {
        Mix_Resume(channel);
    }
}

bool SdlAudioDevice::IsPlaying(Channel channel) const
{
    // Mix_Playing also reports a paused channel as playing, so Mix_Paused is needed to tell the
    // two states apart.
    return Valid(channel) && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

bool SdlAudioDevice::IsPaused(Channel channel) const
{
    return Valid(channel) && Mix_Playing(channel) != 0 && Mix_Paused(channel) != 0;
}

}
