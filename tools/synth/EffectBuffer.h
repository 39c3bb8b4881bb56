#pragma once

#include <cstdint>
#include <vector>

namespace Synth {

// A mono buffer that short sound effects are mixed into from a few voices: tones with pitch
// glides, filtered noise and crackles. Times are in seconds from the start of the buffer.
class EffectBuffer {
public:
    static constexpr int SampleRate = 22050;

    enum class Wave { Sine, Triangle, SoftSquare };

    // How a voice swells and dies: a linear attack, then an exponential decay (per second), or a
    // bell that rises and falls over the whole voice.
    struct Envelope {
        float attack = 0.002f;
        float decay = 0.0f;
        bool bell = false;
    };

    EffectBuffer(float seconds, std::uint32_t seed);

    void Tone(float start, float duration, float fromHz, float toHz, float amplitude, Envelope envelope, Wave wave = Wave::Sine);
    // Noise through a low-pass whose cut-off glides from one frequency to another, with an
    // optional high-pass that keeps it airy.
    void Noise(float start, float duration, float fromCutoffHz, float toCutoffHz, float amplitude, Envelope envelope,
        float highPassHz = 0.0f);
    // Short random pops, as of burning wood or a fuse.
    void Crackle(float start, float duration, float popsPerSecond, float amplitude);

    // Scales to the peak, with short fades at both ends so that no play starts or stops with a click.
    [[nodiscard]] std::vector<float> Finish(float peak, float fadeSeconds = 0.004f);

private:
    [[nodiscard]] float Random();
    [[nodiscard]] static float Gain(const Envelope& envelope, float time, float duration);
    [[nodiscard]] int IndexOf(float seconds) const;

    std::vector<float> _samples;
    std::uint32_t _state;
};

}
