#include "engine/render/ImageDecoder.h"

#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

namespace {

// Well above the 6 pixels of the small PNG and far below the 25 million of the huge one.
constexpr std::int64_t Limit = 1000;

// Makes a blank picture of a set size, and counts how often it is asked to.
class FixedSizeDecoder final : public Engine::ImageDecoder {
public:
    FixedSizeDecoder(int width, int height) : _width(width), _height(height) {}

    [[nodiscard]] int Calls() const { return _calls; }

private:
    [[nodiscard]] Result DecodePixels(std::string_view, const Engine::ImageHeader&) const override
    {
        ++_calls;
        Engine::DecodedImage image;
        image.width = _width;
        image.height = _height;
        // Four bytes per pixel. The sides are widened before multiplying, so the product is not
        // worked out in int.
        image.rgba.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
        return {std::move(image), {}};
    }

    int _width;
    int _height;
    // Mutable because the decoding method that counts is const.
    mutable int _calls = 0;
};

struct HeaderRefusalCase {
    const char* name;
    std::string bytes;
    // The small PNG is 3 x 2 = 6 pixels, so a limit of 5 is just one too few.
    std::int64_t maxPixels;
    const char* error;
};

class ImageDecoderHeaderRefusalTests : public ::testing::TestWithParam<HeaderRefusalCase> {};

// The backend never sees bytes the header rules out, so it spends nothing on their pixels.
TEST_P(ImageDecoderHeaderRefusalTests, RefusesWithoutAskingTheBackend)
{
    const HeaderRefusalCase& c = GetParam();
    const FixedSizeDecoder decoder(3, 2);
    const auto result = decoder.Decode(c.bytes, c.maxPixels);
    EXPECT_FALSE(result.image);
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_EQ(decoder.Calls(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageDecoderHeaderRefusalTests,
    ::testing::Values(HeaderRefusalCase{"NotAnImage", "<html>hello</html>", Limit, "not a PNG or JPEG"},
                      HeaderRefusalCase{"DamagedHeader", TestSupport::SmallPng().substr(0, 20), Limit, "damaged"},
                      HeaderRefusalCase{"HugePicture", TestSupport::HugePngHeader(), Limit, "5000 x 5000"},
                      HeaderRefusalCase{"OnePixelOverTheLimit", TestSupport::SmallPng(), 5, "more than the 5 allowed"}),
    [](const auto& info) { return info.param.name; });

TEST(ImageDecoderTests, KeepsOnlyAPictureOfTheSizeItsHeaderGives)
{
    const FixedSizeDecoder matching(3, 2);
    const auto kept = matching.Decode(TestSupport::SmallPng(), Limit);
    ASSERT_TRUE(kept.image) << kept.error;
    EXPECT_EQ(std::pair(kept.image->width, kept.image->height), std::pair(3, 2));

    // The header says 3 x 2 but this backend makes 4 x 2. That shows only after decoding, hence
    // the one call expected below.
    const FixedSizeDecoder wider(4, 2);
    const auto refused = wider.Decode(TestSupport::SmallPng(), Limit);
    EXPECT_FALSE(refused.image);
    EXPECT_NE(refused.error.find("does not have the size its header gives"), std::string::npos) << refused.error;
    EXPECT_EQ(wider.Calls(), 1);
}

}
