/*
 * Plays cues through reusable audio sources while counting how many plays of each cue are running.
 * PlaySound checks the setting, the pool and the cap, takes a source, numbers the play and, unless
 * it loops, starts a routine that lowers the count when that play ends. Stopping a cue zeroes its
 * count and raises its stop generation, which makes the routines already waiting leave the new
 * count alone. Pools are set up just for the cues listed in GameAssets, so Awake has to run before
 * the first play.
 */
#include "game/managers/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/core/NumericConstants.h"
#include "game/core/references/GameAssets.h"
#include "game/managers/DataManager.h"

namespace Managers {
namespace {

// The MusicStatus value governs these cues; without a DataManager, sound counts as off.
bool SoundIsOn()
{
    const DataManager* data = DataManager::Instance();
    return data != nullptr && data->MusicStatus().Value();
}

}

SoundManager::SoundManager()
{
    for (const Sound sound : {Sound::SwordSwing, Sound::SwordHit, Sound::ArrowShot, Sound::ArrowHit}) {
        // Three plays at once over at most five sources; cues without an entry here get 10 and 12.
        _customLimits[sound] = {3, 5};
    }
    _customLimits[Sound::RunningFire] = {1, 3};
    for (const Sound sound : {Sound::CatapultHit, Sound::CatapultShot, Sound::UnitPlacement}) {
        _customLimits[sound] = {15, 17};
    }
    _customLimits[Sound::FlamingArrowShot] = {3, 5};
}

void SoundManager::Awake() { InitializeSoundPools(); }

void SoundManager::InitializeSoundPools()
{
    const Core::GameAssets* assets = Core::GameAssets::Instance();
    if (assets == nullptr) {
        return;
    }
    for (const auto& entry : assets->soundAudioClipArray) {
        // The empty pool made here is what PlaySound looks for; a cue without one is refused with
        // an error.
        _soundPools[entry.sound].clear();
        _activeSoundCounts[entry.sound] = 0;
        _stopGenerations[entry.sound] = 0;
    }
}

SoundManager::SoundLimits SoundManager::GetLimitsForSound(Sound sound) const
{
    auto found = _customLimits.find(sound);
    return found != _customLimits.end() ? found->second : SoundLimits{DefaultMaxSimultaneousPlays, DefaultMaxPoolSize};
}

void SoundManager::PlayCue(Sound sound, float volume)
{
    if (SoundManager* sounds = Instance()) {
        sounds->PlaySound(sound, volume, false);
    }
}

void SoundManager::PlayButtonClick() { PlayCue(Sound::ButtonClick, Core::NumericConstants::DefaultSoundLevel); }

void SoundManager::PlaySound(Sound sound, float volume, bool loop)
{
    const SoundLimits limits = GetLimitsForSound(sound);
    if (!SoundIsOn()) {
        return;
    }
    if (!_soundPools.contains(sound)) {
        Engine::Log::Error("Sound " + Core::Enums::ToString(sound) + " not found");
        return;
    }
    std::int32_t& count = _activeSoundCounts[sound];
    // At the cap a new play is dropped, not queued: with a limit of 3, a fourth arrow shot stays
    // silent while the three others are still counted.
    if (count >= limits.maxSimultaneousPlays) {
        return;
    }
    PooledSource& pooled = GetAudioSourceFromPool(sound, limits);
    Engine::AudioSource& source = *pooled.source;
    // Checked before the count goes up, so a cue without a clip takes no slot.
    if (!source.Clip()) {
        return;
    }
    source.SetVolume(volume);
    source.SetLoop(loop);
    source.Play();
    // The first number is 1, because 0 marks a source that has had no play.
    pooled.play = ++_lastPlay;
    ++count;
    // A looping play gets no release routine and holds its slot until StopSound or StopAllSounds.
    if (!loop) {
        StartRoutine(ReturnToPoolAfterPlay(sound, pooled.play, _stopGenerations[sound]));
    }
}

SoundManager::PooledSource& SoundManager::GetAudioSourceFromPool(Sound sound, const SoundLimits& limits)
{
    auto& pool = _soundPools[sound];
    // Sources that no longer exist are dropped first, so that the loop below can dereference each
    // handle and they do not fill the pool.
    std::erase_if(pool, [](const PooledSource& pooled) { return !pooled.source; });
    for (auto& pooled : pool) {
        if (!pooled.source->IsPlaying()) {
            return pooled;
        }
    }
    if (static_cast<int>(pool.size()) < limits.maxPoolSize) {
        pool.push_back({&CreateNewAudioSource(sound), 0});
        return pool.back();
    }
    // Every source is busy: the oldest one is cut off, and its play ends with it.
    pool.front().source->Stop();
    return pool.front();
}

Engine::AudioSource& SoundManager::CreateNewAudioSource(Sound sound)
{
    Engine::GameObject& child = Engine::GameObject::Create("Sound_" + Core::Enums::ToString(sound), &GetTransform());
    auto& source = child.AddComponent<Engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(GetAudioClip(sound));
    return source;
}

std::shared_ptr<Engine::AudioClip> SoundManager::GetAudioClip(Sound sound) const
{
    if (const Core::GameAssets* assets = Core::GameAssets::Instance()) {
        for (const auto& entry : assets->soundAudioClipArray) {
            if (entry.sound == sound) {
                return entry.audioClip;
            }
        }
    }
    Engine::Log::Error("Sound " + Core::Enums::ToString(sound) + " not found");
    return nullptr;
}

bool SoundManager::IsStillSounding(Sound sound, std::uint64_t play) const
{
    auto pool = _soundPools.find(sound);
    if (pool == _soundPools.end()) {
        return false;
    }
    // The play is found by its number, not by a kept reference, because pool entries can move when
    // the vector grows or shrinks. A source reused for a newer play carries another number, so the
    // older play counts as ended.
    for (const auto& pooled : pool->second) {
        if (pooled.play == play) {
            const Engine::AudioSource* source = pooled.source.Get();
            return source != nullptr && (source->IsPlaying() || source->IsPaused());
        }
    }
    return false;
}

// A play is released when its sound has really ended, not after its length in game time: with the
// game's time scale at 0 a release by game time would never come and the cue would stay capped.
Engine::Routine SoundManager::ReturnToPoolAfterPlay(Sound sound, std::uint64_t play, std::uint64_t stopGeneration)
{
    do {
        co_await Engine::NextFrame();
    } while (IsStillSounding(sound, play));
    // With three plays cut off by a stop and one begun since, the count is 1; without this test
    // the three late releases would bring it to -2.
    if (_stopGenerations[sound] == stopGeneration) {
        --_activeSoundCounts[sound];
    }
}

void SoundManager::StopSound(Sound sound)
{
    auto pool = _soundPools.find(sound);
    if (pool == _soundPools.end()) {
        return;
    }
    for (auto& pooled : pool->second) {
        if (pooled.source && pooled.source->IsPlaying()) {
            pooled.source->Stop();
        }
    }
    _activeSoundCounts[sound] = 0;
    ++_stopGenerations[sound];
}

void SoundManager::StopAllSounds()
{
    for (auto& [sound, pool] : _soundPools) {
        for (auto& pooled : pool) {
            if (pooled.source) {
                pooled.source->Stop();
            }
        }
        _activeSoundCounts[sound] = 0;
        ++_stopGenerations[sound];
    }
}

void SoundManager::PauseAllSounds()
{
    for (auto& [sound, pool] : _soundPools) {
        for (auto& pooled : pool) {
            if (pooled.source && pooled.source->IsPlaying()) {
                pooled.source->Pause();
            }
        }
    }
}

void SoundManager::ResumeAllSounds()
{
    for (auto& [sound, pool] : _soundPools) {
        for (auto& pooled : pool) {
            if (pooled.source && pooled.source->Clip() && !pooled.source->IsPlaying()) {
                pooled.source->UnPause();
            }
        }
    }
}

bool SoundManager::IsSoundPlaying(Sound sound) const
{
    // Answers from the count, so it is true for a paused play as well and, for a play without
    // looping, until the release routine has seen its end.
    auto found = _activeSoundCounts.find(sound);
    return found != _activeSoundCounts.end() && found->second > 0;
}

void SoundManager::SetVolume(Sound sound, float volume)
{
    auto pool = _soundPools.find(sound);
    if (pool == _soundPools.end()) {
        return;
    }
    for (auto& pooled : pool->second) {
        if (pooled.source) {
            pooled.source->SetVolume(volume);
        }
    }
}

void SoundManager::SetGlobalVolume(float volume)
{
    // SetVolume looks the pool up without inserting, so calling it does not disturb the walk over
    // the same map.
    for (auto& [sound, pool] : _soundPools) {
        SetVolume(sound, volume);
    }
}

}
