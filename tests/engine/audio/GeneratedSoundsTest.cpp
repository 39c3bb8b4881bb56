/*
 * Checks the WAV files in the data folder's sounds directory against one fixed layout: a 44-byte
 * header followed by the samples. The expected header bytes come from the helpers in AudioTest,
 * and the rest is compared at fixed offsets, so a file with an extra chunk before the data fails
 * as well.
 */
#include "engine/platform/DataFolder.h"
#include "tests/engine/audio/WavTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Looks only at the folder itself, not below it, and matches the extension exactly. A missing
// folder makes the iterator throw.
std::vector<std::filesystem::path> GeneratedSounds()
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::DataFolder::Path() / "sounds")) {
        if (entry.path().extension() == ".wav") {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Checked byte by byte against the format rather than with the engine's own reader, so that a
// fault shared by the writer and the reader still shows.
TEST(GeneratedSoundsTest, EveryFileIsShort16BitMonoPcmAt22050Hz)
{
    const auto files = GeneratedSounds();
    // Without this check an empty folder would pass, as the loop would have nothing to test.
    ASSERT_FALSE(files.empty());
    const std::string expectedFormat = AudioTest::FormatChunk({1, 1, 22050, 16});
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        std::ifstream file(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // Must hold before the offsets below are read, and also demands at least one byte of
        // sample data.
        ASSERT_GT(bytes.size(), 44U);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(4, 4), AudioTest::Uint32Bytes(static_cast<std::uint32_t>(bytes.size() - 8)));
        EXPECT_EQ(bytes.substr(8, 4), "WAVE");
        EXPECT_EQ(bytes.substr(12, expectedFormat.size()), expectedFormat);
        EXPECT_EQ(bytes.substr(36, 4), "data");
        EXPECT_EQ(bytes.substr(40, 4), AudioTest::Uint32Bytes(static_cast<std::uint32_t>(bytes.size() - 44)));

        // A mono 16-bit sample takes two bytes, so 44100 bytes of data last one second.
        const double seconds = static_cast<double>(bytes.size() - 44) / (22050.0 * 2.0);
        EXPECT_GT(seconds, 0.03);
        EXPECT_LE(seconds, 1.5);
        EXPECT_NE(bytes.substr(44).find_first_not_of('\0'), std::string::npos) << "the cue is silent";
    }
}

}
