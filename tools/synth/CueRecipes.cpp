/*
 * Turns a sound value into finished mono samples by mixing a few tones, noise bursts and crackles.
 * Each recipe makes a buffer of fixed length, adds its voices directly or through the small
 * helpers, and ends with Finish, which scales the loudest sample to the given peak. Voice
 * amplitudes therefore set only the balance within a cue, while the argument of Finish sets its
 * level. Voices add up where they overlap, and whatever runs past the end of the buffer is cut
 * off.
 */
#include "tools/synth/CueRecipes.h"

#include "tools/synth/EffectBuffer.h"

#include <initializer_list>

namespace Synth {
namespace {

using Sound = Core::Enums::Sound;
using Wave = EffectBuffer::Wave;
using Envelope = EffectBuffer::Envelope;

// With the bell flag set, Gain ignores attack and decay, so their zeros have no effect.
constexpr Envelope Bell{0.0f, 0.0f, true};

struct Partial {
    float hz;
    float decay;
    float amplitude;
};

// The level falls by a factor of e every 1 / perSecond seconds: Decay(45) is down to about 1%
// after 0.1 s, since exp(-4.5) is 0.011.
Envelope Decay(float perSecond, float attack = 0.002f) { return {attack, perSecond, false}; }

// A struck note with a quieter octave above it, like a small bell.
void Chime(EffectBuffer& buffer, float start, float hz, float length, float amplitude, float decay, Wave wave = Wave::Sine)
{
    buffer.Tone(start, length, hz, hz, amplitude, Decay(decay, 0.004f), wave);
    // The octave stays a sine whatever wave the note uses, and it dies 1.6 times faster, so the
    // tail is left to the fundamental.
    buffer.Tone(start, length, hz * 2.0f, hz * 2.0f, amplitude * 0.25f, Decay(decay * 1.6f, 0.004f));
}

// A knock: two tones that drop slightly in pitch under a 12 ms noise click. For 600 Hz the body
// falls from 690 to 600 Hz and the upper tone from 1260 to 1200 Hz.
void Tock(EffectBuffer& buffer, float hz, float length)
{
    buffer.Tone(0.0f, length, hz * 1.15f, hz, 0.7f, Decay(45.0f, 0.001f));
    buffer.Tone(0.0f, length, hz * 2.1f, hz * 2.0f, 0.3f, Decay(70.0f, 0.001f));
    buffer.Noise(0.0f, 0.012f, 4000.0f, 2000.0f, 0.5f, Decay(300.0f, 0.0005f));
}

void Swish(EffectBuffer& buffer, float start, float length, float fromHz, float toHz, float amplitude)
{
    // The high-pass stays at half the starting cut-off while the low-pass glides, so a swish from
    // 700 Hz keeps little below 350 Hz.
    buffer.Noise(start, length, fromHz, toHz, amplitude, Bell, fromHz * 0.5f);
}

// Spacing is measured from start to start, so notes longer than it ring into each other. The
// caller's buffer must hold (count - 1) * spacing + length seconds; GameStart needs 3 * 0.11 +
// 0.45 = 0.78 of its 0.8.
void Notes(EffectBuffer& buffer, std::initializer_list<float> hz, float spacing, float length, float decay, Wave wave)
{
    float start = 0.0f;
    for (const float note : hz) {
        Chime(buffer, start, note, length, 0.5f, decay, wave);
        start += spacing;
    }
}

// The seed comes from the enum value, so a cue gets the same noise on every run, but renumbering
// the enum changes the noise of the cues that move.
EffectBuffer Make(Sound sound, float seconds) { return EffectBuffer(seconds, static_cast<std::uint32_t>(sound) + 1U); }

}

std::vector<float> CueRecipes::Render(Sound sound)
{
    // There is no default label, so a compiler can warn about a sound that has no recipe.
    switch (sound) {
    case Sound::GameStart: {
        auto buffer = Make(sound, 0.8f);
        Notes(buffer, {523.25f, 659.25f, 783.99f, 1046.5f}, 0.11f, 0.45f, 6.0f, Wave::Triangle);
        return buffer.Finish(0.7f);
    }
    case Sound::Victory: {
        auto buffer = Make(sound, 1.1f);
        Notes(buffer, {392.0f, 523.25f, 659.25f}, 0.12f, 0.3f, 7.0f, Wave::Triangle);
        // The closing chord starts at 0.36 s, one 0.12 s step after the third note, and its 0.74 s
        // fill the buffer exactly. Changing the spacing above means moving both chimes.
        Chime(buffer, 0.36f, 783.99f, 0.74f, 0.6f, 3.0f, Wave::Triangle);
        Chime(buffer, 0.36f, 523.25f, 0.74f, 0.3f, 3.0f, Wave::Triangle);
        return buffer.Finish(0.75f);
    }
    case Sound::Defeat: {
        auto buffer = Make(sound, 1.1f);
        // Each falling note ends before the next one starts, so that neighbours a semitone apart do not beat.
        Notes(buffer, {392.0f, 369.99f, 349.23f}, 0.2f, 0.19f, 6.0f, Wave::Triangle);
        // Takes the place of a fourth note at 3 * 0.2 s and sags by a semitone until the buffer
        // ends.
        buffer.Tone(0.6f, 0.5f, 329.63f, 311.13f, 0.5f, Decay(3.5f, 0.01f), Wave::Triangle);
        return buffer.Finish(0.7f);
    }
    case Sound::Upgrade: {
        auto buffer = Make(sound, 0.6f);
        buffer.Tone(0.0f, 0.25f, 400.0f, 1200.0f, 0.4f, Bell, Wave::Triangle);
        // Enters 0.03 s before the sweep ends, while the bell envelope is fading it out, so there
        // is no gap between them.
        Chime(buffer, 0.22f, 1318.5f, 0.38f, 0.5f, 8.0f);
        return buffer.Finish(0.7f);
    }
    case Sound::ButtonClick: {
        auto buffer = Make(sound, 0.06f);
        buffer.Tone(0.0f, 0.06f, 1900.0f, 1700.0f, 0.6f, Decay(90.0f, 0.0005f));
        buffer.Tone(0.0f, 0.06f, 950.0f, 900.0f, 0.3f, Decay(70.0f, 0.0005f));
        buffer.Noise(0.0f, 0.006f, 6000.0f, 3000.0f, 0.3f, Decay(400.0f, 0.0002f));
        // The noise burst lasts only 6 ms, so the default 4 ms fade-in would swallow most of it; 2
        // ms keeps the snap.
        return buffer.Finish(0.6f, 0.002f);
    }
    case Sound::SwordSwing: {
        auto buffer = Make(sound, 0.28f);
        Swish(buffer, 0.0f, 0.28f, 700.0f, 3200.0f, 1.0f);
        return buffer.Finish(0.6f);
    }
    case Sound::SwordHit: {
        auto buffer = Make(sound, 0.4f);
        // Inharmonic partials ring like struck metal.
        for (const Partial& partial : {Partial{523.0f, 11.0f, 0.5f}, Partial{1307.0f, 16.0f, 0.35f},
                 Partial{2113.0f, 22.0f, 0.25f}, Partial{3171.0f, 30.0f, 0.15f}}) {
            // Higher partials decay faster, so the strike starts bright and settles towards 523
            // Hz.
            buffer.Tone(0.0f, 0.4f, partial.hz, partial.hz, partial.amplitude, Decay(partial.decay, 0.0005f));
        }
        buffer.Noise(0.0f, 0.015f, 7000.0f, 3000.0f, 0.6f, Decay(250.0f, 0.0002f));
        return buffer.Finish(0.6f);
    }
    case Sound::ArrowShot: {
        auto buffer = Make(sound, 0.22f);
        buffer.Tone(0.0f, 0.22f, 240.0f, 190.0f, 0.5f, Decay(22.0f, 0.001f), Wave::Triangle);
        Swish(buffer, 0.02f, 0.16f, 2000.0f, 5000.0f, 0.7f);
        return buffer.Finish(0.55f);
    }
    case Sound::ArrowHit: {
        auto buffer = Make(sound, 0.16f);
        buffer.Tone(0.0f, 0.16f, 150.0f, 70.0f, 0.7f, Decay(30.0f, 0.001f));
        buffer.Noise(0.0f, 0.1f, 900.0f, 300.0f, 0.6f, Decay(40.0f, 0.0005f));
        buffer.Tone(0.0f, 0.03f, 2600.0f, 2400.0f, 0.2f, Decay(200.0f, 0.0002f));
        return buffer.Finish(0.6f);
    }
    case Sound::CatapultShot: {
        auto buffer = Make(sound, 0.45f);
        buffer.Tone(0.0f, 0.45f, 95.0f, 55.0f, 0.6f, Decay(8.0f, 0.003f));
        Swish(buffer, 0.05f, 0.4f, 300.0f, 1300.0f, 0.8f);
        return buffer.Finish(0.65f);
    }
    case Sound::CatapultHit: {
        auto buffer = Make(sound, 0.6f);
        buffer.Tone(0.0f, 0.6f, 85.0f, 40.0f, 0.9f, Decay(7.0f, 0.001f));
        buffer.Noise(0.0f, 0.6f, 1600.0f, 200.0f, 0.8f, Decay(6.0f, 0.0005f));
        return buffer.Finish(0.75f);
    }
    case Sound::GrenadeFuse: {
        // Steady from end to end, since the fuse is played looped.
        auto buffer = Make(sound, 1.0f);
        // Zero attack and decay hold the gain at 1 until the voice's 4 ms release, and equal
        // cut-offs keep the colour constant.
        buffer.Noise(0.0f, 1.0f, 9000.0f, 9000.0f, 0.5f, Decay(0.0f, 0.0f), 2500.0f);
        buffer.Crackle(0.0f, 1.0f, 35.0f, 0.35f);
        return buffer.Finish(0.45f, 0.002f);
    }
    case Sound::GrenadeExplosion: {
        auto buffer = Make(sound, 1.1f);
        buffer.Noise(0.0f, 1.1f, 3500.0f, 150.0f, 1.0f, Decay(3.5f, 0.001f));
        buffer.Tone(0.0f, 1.1f, 65.0f, 30.0f, 0.8f, Decay(4.0f, 0.002f));
        // Averages 25 * 0.6 = 15 pops, placed at random while the blast's cut-off is still
        // falling.
        buffer.Crackle(0.05f, 0.6f, 25.0f, 0.3f);
        return buffer.Finish(0.85f);
    }
    case Sound::PawnPlacement: {
        auto buffer = Make(sound, 0.12f);
        Tock(buffer, 600.0f, 0.12f);
        return buffer.Finish(0.6f);
    }
    case Sound::ArcherPlacement: {
        auto buffer = Make(sound, 0.12f);
        Tock(buffer, 820.0f, 0.12f);
        return buffer.Finish(0.6f);
    }
    case Sound::CatapultPlacement: {
        auto buffer = Make(sound, 0.18f);
        Tock(buffer, 360.0f, 0.18f);
        buffer.Tone(0.0f, 0.18f, 130.0f, 90.0f, 0.6f, Decay(25.0f, 0.001f));
        return buffer.Finish(0.65f);
    }
    case Sound::UnitPlacement: {
        auto buffer = Make(sound, 0.1f);
        buffer.Tone(0.0f, 0.1f, 420.0f, 950.0f, 0.7f, Decay(30.0f, 0.001f));
        return buffer.Finish(0.55f);
    }
    case Sound::Deletion: {
        auto buffer = Make(sound, 0.22f);
        buffer.Tone(0.0f, 0.22f, 700.0f, 240.0f, 0.5f, Decay(12.0f, 0.002f), Wave::SoftSquare);
        return buffer.Finish(0.5f);
    }
    case Sound::FlamingArrowShot: {
        auto buffer = Make(sound, 0.34f);
        Swish(buffer, 0.0f, 0.3f, 1500.0f, 4200.0f, 0.7f);
        buffer.Noise(0.0f, 0.34f, 700.0f, 400.0f, 0.6f, Bell);
        buffer.Crackle(0.02f, 0.3f, 40.0f, 0.3f);
        return buffer.Finish(0.6f);
    }
    case Sound::AttackUpgrade: {
        auto buffer = Make(sound, 0.5f);
        Notes(buffer, {659.25f, 987.77f, 1318.5f}, 0.09f, 0.32f, 9.0f, Wave::Sine);
        return buffer.Finish(0.7f);
    }
    case Sound::HealthUpgrade: {
        auto buffer = Make(sound, 0.55f);
        Notes(buffer, {523.25f, 659.25f, 783.99f}, 0.1f, 0.35f, 6.0f, Wave::Triangle);
        return buffer.Finish(0.65f);
    }
    case Sound::FireballShot: {
        auto buffer = Make(sound, 0.45f);
        buffer.Noise(0.0f, 0.45f, 400.0f, 2500.0f, 1.0f, Bell);
        buffer.Tone(0.0f, 0.45f, 110.0f, 80.0f, 0.35f, Bell);
        return buffer.Finish(0.65f);
    }
    case Sound::FireballHit: {
        auto buffer = Make(sound, 0.55f);
        buffer.Noise(0.0f, 0.55f, 2500.0f, 300.0f, 1.0f, Decay(6.0f, 0.001f));
        buffer.Crackle(0.03f, 0.45f, 45.0f, 0.35f);
        return buffer.Finish(0.75f);
    }
    case Sound::RunningFire: {
        auto buffer = Make(sound, 1.2f);
        // Held level like the fuse, but with a 700 Hz cut-off and no high-pass, which leaves a low
        // roar.
        buffer.Noise(0.0f, 1.2f, 700.0f, 700.0f, 0.6f, Decay(0.0f, 0.0f));
        buffer.Crackle(0.0f, 1.2f, 55.0f, 0.5f);
        return buffer.Finish(0.5f, 0.01f);
    }
    case Sound::NotEnoughGold: {
        auto buffer = Make(sound, 0.32f);
        buffer.Tone(0.0f, 0.12f, 185.0f, 175.0f, 0.5f, Decay(6.0f, 0.003f), Wave::SoftSquare);
        // Starts 0.04 s after the first buzz has ended, so the two are heard as separate, falling
        // notes.
        buffer.Tone(0.16f, 0.14f, 165.0f, 155.0f, 0.5f, Decay(6.0f, 0.003f), Wave::SoftSquare);
        return buffer.Finish(0.5f);
    }
    case Sound::GoldCollection: {
        auto buffer = Make(sound, 0.45f);
        float start = 0.0f;
        for (const float hz : {1975.5f, 2637.0f, 2349.3f}) {
            // Each note rings to the end of the buffer, so a later start means a shorter length:
            // 0.45, 0.38, then 0.31 s.
            buffer.Tone(start, 0.45f - start, hz, hz, 0.5f, Decay(14.0f, 0.0005f));
            // The ratio 2.76 is not a whole number, which sounds metallic. The highest result,
            // 2637 * 2.76 = 7278 Hz, stays below half the sample rate; a tone above 11025 Hz would
            // fold back to a wrong pitch.
            buffer.Tone(start, 0.45f - start, hz * 2.76f, hz * 2.76f, 0.15f, Decay(24.0f, 0.0005f));
            start += 0.07f;
        }
        return buffer.Finish(0.6f);
    }
    }
    // Reached only by a value with no case above; the empty result has no samples to play.
    return {};
}

}
