/*
 * Produces random numbers from one state shared by the whole process, so the same seed and order
 * of calls give the same sequence.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Engine {
namespace {

// splitmix64 seeding a xoshiro256** state: small, fast and the same on every platform.
std::uint64_t g_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};

std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}

void Random::InitState(std::uint64_t seed)
{
    for (auto& word : g_state) {
        // SplitMix advances seed through its reference, so the four words differ.
        word = SplitMix(seed);
    }
}

std::uint64_t Random::Next()
{
    const std::uint64_t result = Rotl(g_state[1] * 5, 7) * 9;
    const std::uint64_t t = g_state[1] << 17;
    g_state[2] ^= g_state[0];
    g_state[3] ^= g_state[1];
    g_state[1] ^= g_state[2];
    g_state[0] ^= g_state[3];
    g_state[2] ^= t;
    g_state[3] = Rotl(g_state[3], 45);
    return result;
}

float Random::Value()
{
    // 24 random bits over 2^24 - 1, so that both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    // Widened to 64 bits because max - min can overflow an int. For min 3 and max 7 the span is 4,
    // the remainder 0 to 3 and the result 3 to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vector2 Random::InsideUnitCircle()
{
    const float angle = Range(0.0f, 6.2831853f);
    // The root spreads points evenly over the area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}
