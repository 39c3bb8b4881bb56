#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The format of an uncompressed WAV file, read from its header.
struct WavHeader {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataBytes = 0;

    [[nodiscard]] float LengthSeconds() const;

    // Nothing, with the reason in error, when the file is missing, damaged or not PCM.
    [[nodiscard]] static std::optional<WavHeader> Read(const std::filesystem::path& path, std::string& error);
};

}
