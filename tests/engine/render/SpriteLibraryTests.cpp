/*
 * Tests sprite lookup by name against real files on disk: the size is read from the image, the
 * texture comes through the current render device, and a repeated lookup returns the cached
 * sprite. The fixture writes its files into a directory of its own and registers a SpriteLibrary
 * on it with a Runtime, which is how the static Get reaches it. Tests then add files, attach a
 * device, call Get and compare the sprites, the paths the device was asked to load and the
 * captured errors. The last test leaves the fixture aside and reads the default asset directory.
 */
#include "RenderTestSupport.h"

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessRenderDevice.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::HeadlessRenderDevice;
using Engine::SpriteLibrary;

class SpriteLibraryTest : public ::testing::Test {
protected:
    SpriteLibraryTest()
    {
        fs::create_directories(directory / "units");
        std::ofstream(directory / "units" / "pawn.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="96"></svg>)";
        runtime.SetService<SpriteLibrary>(std::make_shared<SpriteLibrary>(directory.string()));
    }
    ~SpriteLibraryTest() override { fs::remove_all(directory); }

    // Puts a fresh device in place of any earlier one. The returned handle keeps a replaced device
    // alive, so its loaded paths can still be read afterwards.
    std::shared_ptr<HeadlessRenderDevice> AttachDevice()
    {
        auto device = std::make_shared<HeadlessRenderDevice>(Engine::Vector2{1080, 2220});
        runtime.SetService<Engine::RenderDevice>(device);
        return device;
    }

    // The process id and the test name together keep tests that run in parallel processes from
    // writing to, or removing, each other's files.
    fs::path directory = fs::temp_directory_path() /
        ("sprite-library-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Engine::Runtime runtime;
};

TEST_F(SpriteLibraryTest, LoadsEachNameOnceThroughTheDevice)
{
    // A PNG stands in where there is no SVG of the name.
    std::ofstream(directory / "units" / "coin.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10\x08\x06\0\0\0", 29);
    auto device = AttachDevice();
    struct Case {
        const char* name;
        const char* file;
        Engine::Rect region;
    };
    // The 128 x 96 region of the pawn is the width and height of the SVG that the constructor
    // wrote.
    const Case cases[] = {
        {"units/pawn", "pawn.svg", {0, 0, 128, 96}},
        {"units/coin", "coin.png", {0, 0, 32, 16}},
    };

    for (const auto& c : cases) {
        const auto first = SpriteLibrary::Get(c.name);
        const auto second = SpriteLibrary::Get(c.name);

        EXPECT_EQ(first, second) << c.name;
        ASSERT_NE(first->texture, nullptr) << c.name;
        EXPECT_EQ(device->LoadedPaths().back(), (directory / "units" / c.file).string());
        EXPECT_EQ(first->region, c.region) << c.name;
        EXPECT_EQ(first->pixelsPerUnit, SpriteLibrary::PixelsPerUnit) << c.name;
        EXPECT_EQ(first->name, c.name);
    }
    // Four calls to Get leave two loaded paths, so the second call for a name was answered without
    // the device.
    EXPECT_EQ(device->LoadedPaths().size(), std::size(cases));
}

TEST_F(SpriteLibraryTest, MissingOrDamagedAssetGivesAPlaceholderAndErrorsOnlyOnce)
{
    // The two names fail differently: dragon has no file at all, while broken has one whose
    // content is no image.
    std::ofstream(directory / "units" / "broken.png") << "not a picture";
    auto device = AttachDevice();

    for (const std::string name : {"units/dragon", "units/broken"}) {
        // Made anew for each name, so errors of the first name do not count towards the second.
        RenderTests::ErrorCapture capture;
        const auto sprite = SpriteLibrary::Get(name);
        // The first lookup may log more than one error. What matters is that the count stays the
        // same after the second lookup.
        const auto loggedFirst = capture.errors.size();
        const auto again = SpriteLibrary::Get(name);

        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite, again) << name;
        EXPECT_EQ(sprite->texture, nullptr) << name;
        // The inner parentheses keep the commas between the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(sprite->region, (Engine::Rect{0, 0, SpriteLibrary::PlaceholderSide, SpriteLibrary::PlaceholderSide}))
            << name;
        ASSERT_GE(loggedFirst, 1u) << name;
        EXPECT_NE(capture.errors.back().find(name), std::string::npos) << name;
        EXPECT_EQ(capture.errors.size(), loggedFirst) << name;
    }
    // A file that is not there is not worth asking the device for.
    EXPECT_EQ(device->LoadedPaths().size(), 1u);
}

TEST_F(SpriteLibraryTest, ReloadsWhenTheDeviceAppearsOrIsReplaced)
{
    RenderTests::ErrorCapture capture;
    // With no device the size can still be read from the file, so the sprite has its region but no
    // texture, and this is not an error.
    const auto sized = SpriteLibrary::Get("units/pawn");
    EXPECT_EQ(sized->texture, nullptr);
    EXPECT_EQ(sized->region, (Engine::Rect{0, 0, 128, 96}));
    EXPECT_TRUE(capture.errors.empty());

    auto first = AttachDevice();
    const auto loaded = SpriteLibrary::Get("units/pawn");
    EXPECT_NE(loaded->texture, nullptr);

    auto second = AttachDevice();
    const auto reloaded = SpriteLibrary::Get("units/pawn");
    // The old sprite is still held here, so the new one cannot happen to reuse its address.
    EXPECT_NE(reloaded, loaded);
    EXPECT_EQ(first->LoadedPaths().size(), 1u);
    EXPECT_EQ(second->LoadedPaths().size(), 1u);
}

// Every piece of art the game ships must be readable and sized; a broken file would show as a placeholder.
TEST(SpriteAssetsTest, EveryShippedSpriteHasASize)
{
    // Without this count an empty directory would pass, as the loop would check nothing.
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SpriteLibrary::DefaultDirectory())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const auto header = Engine::ImageHeader::Read(entry.path().string());
        EXPECT_EQ(header.status, Engine::ImageHeader::Status::Sized) << entry.path();
        ++count;
    }
    EXPECT_GT(count, 0);

    // No SpriteLibrary is registered here, unlike in the fixture, so the lookup has to work with
    // the default one.
    Engine::Runtime runtime;
    RenderTests::ErrorCapture capture;
    const auto pawn = SpriteLibrary::Get("units/pawn_blue");
    EXPECT_EQ(pawn->region, (Engine::Rect{0, 0, 128, 128}));
    EXPECT_TRUE(capture.errors.empty());
}

}
