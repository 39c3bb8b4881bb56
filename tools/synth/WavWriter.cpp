/*
 * Writes a 44-byte header followed by the samples as 16-bit integers, building every number byte
 * by byte so the file is the same on any host.
 */
#include "tools/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace Synth {
namespace {

void PutUint32(std::ofstream& out, std::uint32_t value)
{
    // RIFF stores numbers with the lowest byte first.
    for (int shift = 0; shift < 32; shift += 8) {
        out.put(static_cast<char>((value >> shift) & 0xFFU));
    }
}

void PutUint16(std::ofstream& out, std::uint16_t value)
{
    out.put(static_cast<char>(value & 0xFFU));
    out.put(static_cast<char>((value >> 8U) & 0xFFU));
}

}

bool WavWriter::Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate)
{
    constexpr std::uint16_t Channels = 1;
    constexpr std::uint16_t BitsPerSample = 16;
    constexpr std::uint16_t BlockAlign = Channels * BitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BlockAlign);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    PutUint32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    PutUint32(out, 16);
    PutUint16(out, 1);
    PutUint16(out, Channels);
    PutUint32(out, static_cast<std::uint32_t>(sampleRate));
    PutUint32(out, static_cast<std::uint32_t>(sampleRate) * BlockAlign);
    PutUint16(out, BlockAlign);
    PutUint16(out, BitsPerSample);
    out.write("data", 4);
    PutUint32(out, dataBytes);
    for (const float sample : samples) {
        // Clamping comes first because a value beyond 1 would not fit 16 bits; 0.6 becomes 19660.
        const auto quantised = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        PutUint16(out, static_cast<std::uint16_t>(quantised));
    }
    // Flushing here lets a late write error show in the returned state.
    out.flush();
    return static_cast<bool>(out);
}

}
