/*
 * Tests reading a clip's length from a WAV header, and the reason given when a file is refused.
 * The cases are byte strings assembled from the AudioTest helpers, written to a temporary folder
 * and read back through WavHeader::Read. Good files are compared by length, damaged ones by a
 * piece of the error text.
 */
#include "engine/audio/WavHeader.h"

#include "tests/engine/audio/WavTestFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using AudioTest::Chunk;
using AudioTest::FormatChunk;
using AudioTest::Riff;
using AudioTest::WavFormat;

struct LengthCase {
    std::string name;
    std::string bytes;
    float expectedSeconds;
};

void PrintTo(const LengthCase& file, std::ostream* out) { *out << file.name; }

class WavHeaderLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(WavHeaderLengthTest, LengthComesFromTheFormatAndTheDataSize)
{
    TestSupport::TempFolder folder;
    const auto path = AudioTest::WriteFile(folder.Path() / "clip.wav", GetParam().bytes);
    std::string error;
    const auto header = Engine::WavHeader::Read(path, error);
    // Stops the test here on failure, since the next line dereferences the header.
    ASSERT_TRUE(header.has_value()) << error;
    EXPECT_NEAR(header->LengthSeconds(), GetParam().expectedSeconds, 1e-4);
}

// The cut file announces 44100 bytes, one second, but holds 4410, so its length must come from the
// bytes present: 4410 / 44100 = 0.1 s. The odd-chunk case holds 22050 bytes, hence 0.5 s.
INSTANTIATE_TEST_SUITE_P(Files, WavHeaderLengthTest,
    testing::Values(LengthCase{"Mono16Bit", AudioTest::SilentWav(0.5f), 0.5f},
        LengthCase{"Stereo16Bit44k", AudioTest::SilentWav(0.25f, {1, 2, 44100, 16}), 0.25f},
        LengthCase{"Mono8Bit", AudioTest::SilentWav(1.0f, {1, 1, 8000, 8}), 1.0f},
        LengthCase{"Float32", AudioTest::SilentWav(0.1f, {3, 1, 48000, 32}), 0.1f},
        // An odd-sized chunk before the data is padded; the reader must skip the pad byte.
        LengthCase{"OddChunkBeforeData",
            Riff(FormatChunk({}) + Chunk("LIST", "abc") + Chunk("data", std::string(22050, '\0'))), 0.5f},
        LengthCase{"FileCutShortPlaysWhatItHolds",
            Riff(FormatChunk({}) + "data" + AudioTest::Uint32Bytes(44100) + std::string(4410, '\0')), 0.1f}),
    [](const testing::TestParamInfo<LengthCase>& info) { return info.param.name; });

// The reason need only occur somewhere in the error text.
struct DamageCase {
    std::string name;
    std::string bytes;
    std::string reason;
};

void PrintTo(const DamageCase& file, std::ostream* out) { *out << file.name; }

class WavHeaderDamageTest : public testing::TestWithParam<DamageCase> {};

TEST_P(WavHeaderDamageTest, DamagedFilesAreRefusedWithAReason)
{
    TestSupport::TempFolder folder;
    const auto path = AudioTest::WriteFile(folder.Path() / "clip.wav", GetParam().bytes);
    std::string error;
    EXPECT_FALSE(Engine::WavHeader::Read(path, error).has_value());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The oversized chunk must swallow all that follows it. Its size 0xFFFFFFFF is odd, and adding the
// pad byte in 32 bits would wrap to 0, so a reader computing that way would land on the format
// chunk behind it and report something else. The text without a RIFF signature is 64 bytes long,
// so it is refused for its content and not its length.
INSTANTIATE_TEST_SUITE_P(Files, WavHeaderDamageTest,
    testing::Values(DamageCase{"Empty", "", "not a RIFF WAVE file"},
        DamageCase{"NotRiff", "OggS" + std::string(60, '\0'), "not a RIFF WAVE file"},
        DamageCase{"NoFormat", Riff(Chunk("data", std::string(100, '\0'))), "data chunk before the format chunk"},
        DamageCase{"NoData", Riff(FormatChunk({})), "no data chunk"},
        DamageCase{"ShortFormat", Riff(Chunk("fmt ", std::string(8, '\0'))), "damaged format chunk"},
        DamageCase{"Compressed", Riff(FormatChunk({2, 1, 22050, 4}) + Chunk("data", "xx")), "unsupported encoding 2"},
        DamageCase{"NoChannels", Riff(FormatChunk({1, 0, 22050, 16}) + Chunk("data", "xx")), "invalid sample format"},
        DamageCase{"ChunkLargerThanTheFile",
            Riff("junk" + AudioTest::Uint32Bytes(0xFFFFFFFFU) + FormatChunk({}) + Chunk("data", "xx")), "no format chunk"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// A file that cannot be opened has its own message, apart from those for damaged content.
TEST(WavHeaderTest, MissingFileIsRefused)
{
    TestSupport::TempFolder folder;
    std::string error;
    EXPECT_FALSE(Engine::WavHeader::Read(folder.Path() / "absent.wav", error).has_value());
    EXPECT_EQ(error, "cannot open the file");
}

}
