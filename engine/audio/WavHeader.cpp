/*
 * Reads a WAV file's sample format and data size without loading the samples. Read checks the RIFF
 * and WAVE marks, walks the chunks up to the data chunk, then checks the format it gathered. On
 * failure it fills error and returns nothing; LengthSeconds works out the duration from a header's
 * fields.
 */
#include "engine/audio/WavHeader.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace Engine {
namespace {

constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t FloatFormat = 3;
constexpr std::uint16_t ExtensibleFormat = 0xFFFE;

// WAV stores integers low byte first, so they are assembled by hand and the result does not depend
// on the machine's byte order: 44 AC 00 00 in hex gives 44100.
std::uint32_t ReadUint32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8U)
        | (static_cast<std::uint32_t>(bytes[2]) << 16U) | (static_cast<std::uint32_t>(bytes[3]) << 24U);
}

std::uint16_t ReadUint16(const unsigned char* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8U));
}

// A short read gives false, which is also what ends the chunk loop at the end of the file.
bool ReadBytes(std::ifstream& file, unsigned char* into, std::size_t count)
{
    file.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
    return file.gcount() == static_cast<std::streamsize>(count);
}

}

float WavHeader::LengthSeconds() const
{
    // Multiplied in 64 bits to avoid overflow. 44100 Hz, 2 channels and 16 bits give 176400 bytes
    // per second, so 352800 data bytes last 2 seconds.
    const std::uint64_t bytesPerSecond = static_cast<std::uint64_t>(sampleRate) * channels * (bitsPerSample / 8U);
    if (bytesPerSecond == 0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(dataBytes) / static_cast<double>(bytesPerSecond));
}

std::optional<WavHeader> WavHeader::Read(const std::filesystem::path& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open the file";
        return std::nullopt;
    }
    file.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(file.tellg());
    file.seekg(0, std::ios::beg);

    std::array<unsigned char, 12> riff{};
    if (!ReadBytes(file, riff.data(), riff.size()) || std::string(riff.begin(), riff.begin() + 4) != "RIFF"
        || std::string(riff.begin() + 8, riff.end()) != "WAVE") {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }

    WavHeader header;
    bool haveFormat = false;
    bool haveData = false;
    std::uint64_t position = riff.size();
    std::array<unsigned char, 8> chunk{};
    while (ReadBytes(file, chunk.data(), chunk.size())) {
        // Now the offset of the chunk's content, which bounds the data size below: at position 44
        // in an 844 byte file, a claimed size of 1000 becomes 800.
        position += chunk.size();
        const std::string id(chunk.begin(), chunk.begin() + 4);
        const std::uint32_t size = ReadUint32(chunk.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> format{};
            if (size < format.size() || !ReadBytes(file, format.data(), format.size())) {
                error = "damaged format chunk";
                return std::nullopt;
            }
            header.formatTag = ReadUint16(format.data());
            header.channels = ReadUint16(format.data() + 2);
            header.sampleRate = ReadUint32(format.data() + 4);
            header.bitsPerSample = ReadUint16(format.data() + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            // A file cut short still plays what it holds.
            header.dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, fileSize - position));
            haveData = true;
            break;
        }
        // Chunks are padded to an even size.
        position += static_cast<std::uint64_t>(size) + (size & 1U);
        // The seek is absolute, so a format chunk longer than the 16 bytes read is skipped whole;
        // a position past the end makes the next read fail and ends the loop.
        file.seekg(static_cast<std::streamoff>(position), std::ios::beg);
    }

    if (!haveFormat) {
        error = "no format chunk";
        return std::nullopt;
    }
    const bool knownFormat = header.formatTag == PcmFormat || header.formatTag == FloatFormat
        || header.formatTag == ExtensibleFormat;
    if (!knownFormat) {
        error = "unsupported encoding " + std::to_string(header.formatTag);
        return std::nullopt;
    }
    // 12 bits is refused and 24 accepted, as LengthSeconds counts whole bytes per sample.
    if (header.channels == 0 || header.sampleRate == 0 || header.bitsPerSample == 0 || header.bitsPerSample % 8 != 0) {
        error = "invalid sample format";
        return std::nullopt;
    }
    if (!haveData) {
        error = "no data chunk";
        return std::nullopt;
    }
    return header;
}

}
