/*
 * Mixes voices by adding them sample by sample into one fixed-length buffer, then normalises and
 * fades the sum. Tone, Noise and Crackle turn their times into a clamped index range, and the
 * first two shape each sample with Gain. Noise and Crackle draw from one shared random state, so
 * the order of their calls affects the result. Finish comes last, because it rescales the stored
 * samples in place.
 */
#include "tools/synth/EffectBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float ReleaseSeconds = 0.004f;

float LowPassCoefficient(float cutoffHz)
{
    // Step size of a one-pole low-pass, between 0 and 1 for any cut-off from zero up: 1000 Hz at
    // 22050 samples per second gives about 0.25.
    return 1.0f - std::exp(-TwoPi * cutoffHz / static_cast<float>(EffectBuffer::SampleRate));
}

float WaveValue(EffectBuffer::Wave wave, float phase)
{
    switch (wave) {
    case EffectBuffer::Wave::Sine: return std::sin(phase);
    case EffectBuffer::Wave::Triangle: return (2.0f / std::numbers::pi_v<float>)*std::asin(std::sin(phase));
    case EffectBuffer::Wave::SoftSquare:
        // The first three odd harmonics of a square wave; without the higher ones it buzzes less,
        // and it peaks at about 0.93.
        return std::sin(phase) + std::sin(3.0f * phase) / 3.0f + std::sin(5.0f * phase) / 5.0f;
    }
    return 0.0f;
}

}

EffectBuffer::EffectBuffer(float seconds, std::uint32_t seed)
    : _samples(static_cast<std::size_t>(std::lround(seconds * SampleRate)), 0.0f), _state(seed * 2654435761U + 1U)
{
}

float EffectBuffer::Random()
{
    // xorshift32: the same noise on every build.
    _state ^= _state << 13U;
    _state ^= _state >> 17U;
    _state ^= _state << 5U;
    // Maps the 32-bit state to -1..1. Xorshift never leaves zero, so the state must start
    // non-zero.
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

float EffectBuffer::Gain(const Envelope& envelope, float time, float duration)
{
    if (envelope.bell) {
        return std::sin(std::numbers::pi_v<float> * std::clamp(time / duration, 0.0f, 1.0f));
    }
    const float attack = envelope.attack > 0.0f ? std::min(1.0f, time / envelope.attack) : 1.0f;
    // A voice cut off while still audible would click; it fades out over its last few milliseconds.
    const float release = std::clamp((duration - time) / ReleaseSeconds, 0.0f, 1.0f);
    return attack * release * std::exp(-envelope.decay * time);
}

int EffectBuffer::IndexOf(float seconds) const
{
    // Clamping to the buffer lets the voice loops index without further checks; a voice that runs
    // over is cut short.
    return std::clamp(static_cast<int>(std::lround(seconds * SampleRate)), 0, static_cast<int>(_samples.size()));
}

void EffectBuffer::Tone(float start, float duration, float fromHz, float toHz, float amplitude, Envelope envelope, Wave wave)
{
    const int first = IndexOf(start);
    const int last = IndexOf(start + duration);
    float phase = 0.0f;
    for (int i = first; i < last; ++i) {
        const float time = static_cast<float>(i - first) / SampleRate;
        // An exponential glide sounds even to the ear.
        const float frequency = fromHz * std::pow(toHz / fromHz, time / duration);
        // Phase is accumulated because the frequency changes with each sample; computing it from
        // time alone would bend the glide. Wrapping keeps the float precise.
        phase = std::fmod(phase + TwoPi * frequency / SampleRate, TwoPi);
        _samples[static_cast<std::size_t>(i)] += amplitude * Gain(envelope, time, duration) * WaveValue(wave, phase);
    }
}

void EffectBuffer::Noise(float start, float duration, float fromCutoffHz, float toCutoffHz, float amplitude, Envelope envelope,
    float highPassHz)
{
    const int first = IndexOf(start);
    const int last = IndexOf(start + duration);
    const float highPass = highPassHz > 0.0f ? LowPassCoefficient(highPassHz) : 0.0f;
    float low = 0.0f;
    float rumble = 0.0f;
    for (int i = first; i < last; ++i) {
        const float time = static_cast<float>(i - first) / SampleRate;
        const float cutoff = fromCutoffHz * std::pow(toCutoffHz / fromCutoffHz, time / duration);
        low += LowPassCoefficient(cutoff) * (Random() - low);
        // Rumble follows the part of the signal below the high-pass frequency, and subtracting it
        // leaves the band between the two cut-offs.
        rumble += highPass * (low - rumble);
        const float filtered = highPassHz > 0.0f ? low - rumble : low;
        _samples[static_cast<std::size_t>(i)] += amplitude * Gain(envelope, time, duration) * filtered;
    }
}

void EffectBuffer::Crackle(float start, float duration, float popsPerSecond, float amplitude)
{
    const int first = IndexOf(start);
    const int last = IndexOf(start + duration);
    const float chance = popsPerSecond / SampleRate;
    constexpr int PopLength = 90;
    for (int i = first; i < last; ++i) {
        // One draw per sample decides whether a pop starts: 35 pops per second is a chance of
        // about 0.0016.
        if ((Random() + 1.0f) * 0.5f >= chance) {
            continue;
        }
        const float size = amplitude * (0.4f + 0.6f * (Random() + 1.0f) * 0.5f);
        for (int k = 0; k < PopLength && i + k < last; ++k) {
            // After 90 samples, about 4 ms, the fade is near 0.0006, so stopping there is
            // inaudible.
            const float fade = std::exp(-static_cast<float>(k) / 12.0f);
            _samples[static_cast<std::size_t>(i + k)] += size * fade * Random();
        }
    }
}

std::vector<float> EffectBuffer::Finish(float peak, float fadeSeconds)
{
    float loudest = 0.0f;
    for (const float sample : _samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent buffer stays silent instead of dividing by zero.
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    // Limited to half the buffer so the two ramps never overlap. With a fade of zero neither
    // branch below runs, so nothing divides by it.
    const int fade = std::min(IndexOf(fadeSeconds), static_cast<int>(_samples.size()) / 2);
    const auto count = static_cast<int>(_samples.size());
    for (int i = 0; i < count; ++i) {
        float gain = scale;
        if (i < fade) {
            gain *= static_cast<float>(i) / static_cast<float>(fade);
        } else if (i >= count - fade) {
            gain *= static_cast<float>(count - 1 - i) / static_cast<float>(fade);
        }
        _samples[static_cast<std::size_t>(i)] *= gain;
    }
    return _samples;
}

}
