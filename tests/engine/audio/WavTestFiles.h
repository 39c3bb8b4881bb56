/*
 * Builds WAV files in memory for the audio tests, from single numbers up to chunks and whole
 * files, and writes them to disk. Because the pieces can be combined freely, tests can also
 * assemble damaged files.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace AudioTest {

// The member order matters: tests fill it by position, as in {1, 2, 44100, 16}.
struct WavFormat {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bitsPerSample = 16;
};

// Lowest byte first, as RIFF requires: 22050 is 0x5622 and becomes 22 56 00 00.
inline std::string Uint32Bytes(std::uint32_t value)
{
    return {static_cast<char>(value & 0xFFU), static_cast<char>((value >> 8U) & 0xFFU),
        static_cast<char>((value >> 16U) & 0xFFU), static_cast<char>((value >> 24U) & 0xFFU)};
}

inline std::string Uint16Bytes(std::uint16_t value)
{
    return {static_cast<char>(value & 0xFFU), static_cast<char>((value >> 8U) & 0xFFU)};
}

inline std::string Chunk(const std::string& id, const std::string& body)
{
    std::string chunk = id + Uint32Bytes(static_cast<std::uint32_t>(body.size())) + body;
    // The pad byte is not counted in the size: the body "abc" gives size 3 but takes 12 bytes with
    // its header.
    if (body.size() % 2 == 1) {
        chunk.push_back('\0');
    }
    return chunk;
}

inline std::string FormatChunk(const WavFormat& format)
{
    // For stereo 16-bit this is 2 * 16 / 8 = 4 bytes per frame.
    const auto blockAlign = static_cast<std::uint16_t>(format.channels * format.bitsPerSample / 8);
    return Chunk("fmt ", Uint16Bytes(format.formatTag) + Uint16Bytes(format.channels) + Uint32Bytes(format.sampleRate)
            + Uint32Bytes(format.sampleRate * blockAlign) + Uint16Bytes(blockAlign) + Uint16Bytes(format.bitsPerSample));
}

inline std::string Riff(const std::string& chunks)
{
    // The 4 counts the WAVE tag, so the size field is the file's length minus 8.
    return "RIFF" + Uint32Bytes(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// A WAV file of silence lasting the given seconds.
inline std::string SilentWav(float seconds, const WavFormat& format = {})
{
    // Adding a half rounds to the nearest frame, as the float product may fall just below a whole
    // number.
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(format.sampleRate) + 0.5f);
    const std::size_t bytes = frames * format.channels * (format.bitsPerSample / 8U);
    return Riff(FormatChunk(format) + Chunk("data", std::string(bytes, '\0')));
}

inline std::filesystem::path WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Returning the path lets a call be used directly as a value; the stream closes on return,
    // before the caller reads the file.
    return path;
}

}
