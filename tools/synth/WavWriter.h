#pragma once

#include <filesystem>
#include <vector>

namespace Synth {

// Writes samples in [-1, 1] as a 16-bit mono PCM WAV file.
class WavWriter {
public:
    [[nodiscard]] static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);
};

}
