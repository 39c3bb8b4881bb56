/*
 * Checks that PNG and JPEG bytes become RGBA pixels, and that bad or oversized input gives no
 * image but an error text. The table of refusals covers foreign data, files cut in the header or
 * in the pixels, and pictures over the pixel limit. A last test reads just the size through
 * ImageHeader, which has to agree with the size the decoder reports.
 */
#include "engine/platform/sdl/SdlImageDecoder.h"

#include "engine/render/ImageHeader.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counted in pixels, well above the 3 x 2 = 6 of the small pictures, so that it matters only in
// the HugePicture case.
constexpr std::int64_t Limit = 1000;
const Engine::SdlImageDecoder Decoder{};

TEST(SdlImageDecoderTests, DecodesPngAndJpegToTopDownRgba)
{
    const auto png = Decoder.Decode(TestSupport::SmallPng(), Limit);
    ASSERT_TRUE(png.image) << png.error;
    EXPECT_EQ(png.image->width, 3);
    EXPECT_EQ(png.image->height, 2);
    ASSERT_EQ(png.image->rgba.size(), 3u * 2u * 4u);
    // Three pixels of four bytes: red, green, and blue at alpha 128. Blue stays 255 beside that
    // alpha, so colours must not be multiplied by it.
    const std::vector<std::uint8_t> firstRow{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128};
    EXPECT_EQ(std::vector<std::uint8_t>(png.image->rgba.begin(), png.image->rgba.begin() + 12), firstRow);

    const auto jpeg = Decoder.Decode(TestSupport::SmallJpeg(), Limit);
    ASSERT_TRUE(jpeg.image) << jpeg.error;
    EXPECT_EQ(jpeg.image->width, 3);
    EXPECT_EQ(jpeg.image->height, 2);
    // JPEG is lossy, so the red of the first pixel is checked against a bound and not an exact
    // value.
    EXPECT_GT(jpeg.image->rgba[0], 200);
}

struct RefusedCase {
    const char* name;
    std::string bytes;
    std::int64_t maxPixels;
    const char* error;
};

class SdlImageDecoderRefusalTests : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SdlImageDecoderRefusalTests, GivesNoImageAndSaysWhy)
{
    const RefusedCase& c = GetParam();
    const auto result = Decoder.Decode(c.bytes, c.maxPixels);
    EXPECT_FALSE(result.image);
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
}

// A PNG has its width in bytes 16 to 19 and its height in 20 to 23, so a cut at 20 loses the
// height, while a cut at 50 keeps the whole header and fails later, in the pixels. The small PNG
// has 3 * 2 = 6 pixels, one over the limit of 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlImageDecoderRefusalTests,
    ::testing::Values(RefusedCase{"Html", "<html>hello</html>", Limit, "not a PNG or JPEG"},
                      RefusedCase{"Empty", "", Limit, "not a PNG or JPEG"},
                      RefusedCase{"PngCutInHeader", TestSupport::SmallPng().substr(0, 20), Limit, "damaged"},
                      RefusedCase{"PngCutInPixels", TestSupport::SmallPng().substr(0, 50), Limit, "does not decode"},
                      RefusedCase{"JpegCutInHeader", TestSupport::SmallJpeg().substr(0, 30), Limit, "damaged"},
                      // The pixels of a picture this large are never allocated.
                      RefusedCase{"HugePicture", TestSupport::HugePngHeader(), Limit, "5000 x 5000"},
                      RefusedCase{"OnePixelOverTheLimit", TestSupport::SmallPng(), 5, "more than the 5 allowed"}),
    [](const auto& info) { return info.param.name; });

TEST(SdlImageDecoderTests, HeaderOfBytesGivesTheSizeOfPngAndJpeg)
{
    const auto png = Engine::ImageHeader::ReadBytes(TestSupport::SmallPng());
    const auto jpeg = Engine::ImageHeader::ReadBytes(TestSupport::SmallJpeg());
    EXPECT_EQ(png.status, Engine::ImageHeader::Status::Sized);
    EXPECT_EQ(jpeg.status, Engine::ImageHeader::Status::Sized);
    EXPECT_EQ(std::pair(png.width, png.height), std::pair(3, 2));
    EXPECT_EQ(std::pair(jpeg.width, jpeg.height), std::pair(3, 2));
}

}
