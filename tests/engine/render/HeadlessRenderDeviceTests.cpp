/*
 * Checks the render device that draws nothing and records what it was asked to draw. Textures get
 * their size from a file's header alone, so the tests write small files holding little more than a
 * header and compare the header reader with the device on the same path. Text gets its size from a
 * formula on length and pixel size. The frame tests show which records start afresh with a new
 * frame and which run on across frames.
 */
#include "RenderTestSupport.h"

#include "engine/platform/headless/HeadlessRenderDevice.h"
#include "engine/render/ImageHeader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::HeadlessRenderDevice;
using Engine::ImageHeader;

// Builds the start of a PNG up to the end of its IHDR fields, 29 bytes in all. No checksum or
// pixels follow, which is enough for reading the size.
std::string PngHeader(std::uint32_t width, std::uint32_t height)
{
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is passed because a string made from a plain literal would stop at the first zero
    // byte. The 13 it states is 4 bytes of width, 4 of height and the 5 appended last.
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (std::uint32_t value : {width, height}) {
        // PNG numbers have their highest byte first: 300 becomes 00 00 01 2c.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

struct FileCase {
    const char* name;
    const char* fileName;
    std::string content;
    ImageHeader::Status status;
    // Width and height are 0 in rows where the header gives no size.
    int width;
    int height;
};

// Content beats the name for a real PNG, as "a.bin" shows, while a file named .png with other
// content is damaged. The truncated PNG keeps 18 bytes and so ends two bytes into its width. An
// SVG height of 64.5 is rounded to 65, and the last two numbers of a view box are its size.
const FileCase FileCases[] = {
    {"png", "a.png", PngHeader(300, 20), ImageHeader::Status::Sized, 300, 20},
    {"png named otherwise", "a.bin", PngHeader(7, 9), ImageHeader::Status::Sized, 7, 9},
    {"truncated png", "b.png", PngHeader(300, 20).substr(0, 18), ImageHeader::Status::Damaged, 0, 0},
    {"not a png", "c.png", "GIF89a....", ImageHeader::Status::Damaged, 0, 0},
    {"svg size", "a.svg", R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="128" height="64.5">)",
        ImageHeader::Status::Sized, 128, 65},
    {"svg pixels and stroke-width", "b.svg", R"(<svg stroke-width="9" height='40px' width = "30px" >)",
        ImageHeader::Status::Sized, 30, 40},
    {"svg percent falls back to view box", "c.svg", R"(<svg width="100%" height="100%" viewBox="0 0 200 150">)",
        ImageHeader::Status::Sized, 200, 150},
    {"svg view box only", "d.svg", R"(<svg viewBox="-10,-10,50,60">)", ImageHeader::Status::Sized, 50, 60},
    {"svg without size", "e.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">)", ImageHeader::Status::Unsized, 0, 0},
    {"svg cut inside its tag", "f.svg", R"(<svg width="10")", ImageHeader::Status::Damaged, 0, 0},
    {"svg of absurd size", "g.svg", R"(<svg width="100000" height="10">)", ImageHeader::Status::Damaged, 0, 0},
    {"another format", "h.jpg", "\xff\xd8\xff\xe0", ImageHeader::Status::Unsized, 0, 0},
};

class HeadlessRenderDeviceTest : public ::testing::Test {
protected:
    HeadlessRenderDeviceTest() { fs::create_directories(directory); }
    ~HeadlessRenderDeviceTest() override { fs::remove_all(directory); }

    std::string Write(const std::string& fileName, const std::string& content) const
    {
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete on disk before its path is handed out.
        const auto path = (directory / fileName).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Process id and test name keep tests that run side by side out of each other's folder. The
    // name can be asked for here because GoogleTest builds the fixture while its test is the
    // current one.
    fs::path directory = fs::temp_directory_path() /
        ("headless-device-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    HeadlessRenderDevice device{Engine::Vector2{1080, 2220}};
};

TEST_F(HeadlessRenderDeviceTest, TexturesTakeTheSizeFromTheFileHeader)
{
    for (const auto& c : FileCases) {
        const std::string path = Write(c.fileName, c.content);
        const ImageHeader header = ImageHeader::Read(path);
        EXPECT_EQ(header.status, c.status) << c.name;
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;

        // Made anew for each row and after the direct header read, so it holds just the errors of
        // this row's LoadTexture.
        RenderTests::ErrorCapture capture;
        const auto texture = device.LoadTexture(path);
        switch (c.status) {
        case ImageHeader::Status::Sized:
            ASSERT_NE(texture, nullptr) << c.name;
            EXPECT_EQ(texture->Width(), c.width) << c.name;
            EXPECT_EQ(texture->Height(), c.height) << c.name;
            break;
        // A file whose size cannot be told still loads, with a placeholder side and no error.
        case ImageHeader::Status::Unsized:
            ASSERT_NE(texture, nullptr) << c.name;
            EXPECT_EQ(texture->Width(), HeadlessRenderDevice::PlaceholderSide) << c.name;
            EXPECT_TRUE(capture.errors.empty()) << c.name;
            break;
        // Takes the damaged rows: no texture, and one error rather than several.
        default:
            EXPECT_EQ(texture, nullptr) << c.name;
            EXPECT_EQ(capture.errors.size(), 1u) << c.name;
            break;
        }
    }
}

TEST_F(HeadlessRenderDeviceTest, MissingFileIsAnErrorAndNoTexture)
{
    RenderTests::ErrorCapture capture;
    EXPECT_EQ(ImageHeader::Read((directory / "none.png").string()).status, ImageHeader::Status::Missing);
    // A folder counts as missing too, although its path exists.
    EXPECT_EQ(ImageHeader::Read(directory.string()).status, ImageHeader::Status::Missing);
    EXPECT_EQ(device.LoadTexture((directory / "none.png").string()), nullptr);
    // The capture spans all three calls, so the two direct header reads must have logged nothing.
    ASSERT_EQ(capture.errors.size(), 1u);
    EXPECT_NE(capture.errors[0].find("none.png"), std::string::npos);
}

TEST_F(HeadlessRenderDeviceTest, TextTexturesAreSizedFromLengthAndPixelSize)
{
    struct TextCase {
        // The last row's literal is split because the b and e of "ber" would otherwise be read as
        // more digits of the hex escape.
        const char* text;
        float pixelSize;
        bool bold;
        // Eight characters at 40 give 8 * 0.55 * 40 = 176, and in bold 198.4, so 199. Of two lines
        // the longer counts: the sprite tag is taken as 10 plain characters, 10 * 0.55 * 20 = 110.
        // The last row has 5 bytes but 4 characters, so 4 * 0.55 * 10 = 22.
        int width;
        int height;
    };
    // 0.55 em per character (0.62 bold) and 1.17 em per line, rounded up.
    const TextCase cases[] = {
        {"LEVEL 12", 40, false, 176, 47},
        {"LEVEL 12", 40, true, 199, 47},
        {"Earn More\n<sprite=0>", 20, false, 110, 47},
        {"\xc3\x9c"
         "ber",
            10, false, 22, 12},
    };
    for (const auto& c : cases) {
        Engine::TextStyle style;
        style.pixelSize = c.pixelSize;
        style.bold = c.bold;
        const auto texture = device.RenderText(c.text, style);
        ASSERT_NE(texture, nullptr) << c.text;
        EXPECT_EQ(texture->Width(), c.width) << c.text;
        EXPECT_EQ(texture->Height(), c.height) << c.text;
        EXPECT_EQ(device.Texts().back().text, c.text);
    }
    // Empty text gives no texture and is not recorded either, so the list keeps one entry per row.
    EXPECT_EQ(device.RenderText("", {}), nullptr);
    EXPECT_EQ(device.Texts().size(), std::size(cases));
}

TEST_F(HeadlessRenderDeviceTest, FrameListsRestartWhileCountsRunOn)
{
    Engine::Sprite sprite;
    sprite.name = "coin";
    device.BeginFrame(Engine::Color::Black());
    device.SetClipRect(Engine::Rect{1, 2, 3, 4});
    device.DrawSprite(sprite, {10, 20, 30, 40}, 15, Engine::Color::White());
    device.FillRect({1, 1, 2, 2}, Engine::Color::Red());
    device.DrawLine({0, 0}, {5, 5}, 3, Engine::Color::White());
    device.EndFrame();
    // Begins a second frame and leaves it open, which is why two frames are begun but one ended
    // below. The lists and the clip rectangle are cleared here; the counts and the last sprite's
    // rectangle outlive it.
    device.BeginFrame(Engine::Color::White());

    EXPECT_TRUE(device.Sprites().empty());
    EXPECT_TRUE(device.Rects().empty());
    EXPECT_TRUE(device.Lines().empty());
    EXPECT_FALSE(device.ClipRect().has_value());
    EXPECT_EQ(device.SpriteDrawCount(), 1);
    EXPECT_EQ(device.RectFillCount(), 1);
    EXPECT_EQ(device.LineDrawCount(), 1);
    EXPECT_EQ(device.LastSpriteRect(), (Engine::Rect{10, 20, 30, 40}));
    EXPECT_EQ(device.FramesBegun(), 2);
    EXPECT_EQ(device.FramesEnded(), 1);
}

TEST_F(HeadlessRenderDeviceTest, EachFrameListsTheNamesItDrewWhateverTheFramesBeforeHeld)
{
    // Names longer and shorter than the ones before them, and frames with more and fewer sprites.
    const std::vector<std::vector<std::string>> frames = {
        {"a sprite name too long to be kept inline", "coin", "another rather long sprite name"},
        {"b", "a second long name that is longer still than those", "c", "the last of four"},
        {"x"},
        {"", "a long name again, after a frame of one short one", "y", "z", "a fifth and final sprite"},
    };
    // All frames go to the same device, so a name or an entry left from a longer frame would show
    // up in the next one.
    for (const auto& names : frames) {
        device.BeginFrame(Engine::Color::Black());
        // Sized once up front: the quads point into this vector, and growing it would leave those
        // pointers dangling.
        std::vector<Engine::Sprite> sprites(names.size());
        std::vector<Engine::SpriteQuad> quads;
        for (std::size_t index = 0; index < names.size(); ++index) {
            sprites[index].name = names[index];
            // Alternates between the single and the batched call, so both must add to one list in
            // drawing order.
            if (index % 2 == 0) {
                device.DrawSprite(sprites[index], {}, 0, Engine::Color::White());
            } else {
                Engine::SpriteQuad quad;
                quad.sprite = &sprites[index];
                device.DrawSprites({&quad, 1});
            }
        }
        std::vector<std::string> drawn;
        for (const auto& draw : device.Sprites()) {
            drawn.push_back(draw.spriteName);
        }
        EXPECT_EQ(drawn, names);
    }
}

}
