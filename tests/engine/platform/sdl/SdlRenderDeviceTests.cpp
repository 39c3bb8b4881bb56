/*
 * Drives the SDL render device against a real software renderer and reads single pixels back to
 * see what a sprite draw left behind. The fixture owns a hidden 32 by 32 window for each test,
 * while the tests make and destroy their own renderers. The device sits in an optional so that it
 * can be ended before the renderer it was built on is destroyed.
 */
#include "engine/platform/sdl/SdlRenderDevice.h"

#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace {

// A window with a software renderer on the suite's dummy video driver.
class SdlRenderDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window = SDL_CreateWindow("render device test", 0, 0, 32, 32, SDL_WINDOW_HIDDEN);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a failed assertion in SetUp, so the window may still
        // be null here.
        if (_window != nullptr) {
            SDL_DestroyWindow(_window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    [[nodiscard]] SDL_Renderer* NewRenderer() const { return SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE); }

    // RGBA8888 is a packed format, so red is the highest byte whatever the byte order of the
    // machine: opaque red reads as 0xFF0000FF.
    static std::uint32_t PixelAt(SDL_Renderer* renderer, int x, int y)
    {
        const SDL_Rect one{x, y, 1, 1};
        std::uint32_t pixel = 0;
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA8888, &pixel, sizeof pixel), 0)
            << SDL_GetError();
        return pixel;
    }

private:
    SDL_Window* _window = nullptr;
};

// The window's renderer can be closed and made again (the platform reopening its window) while sprites
// keep textures of the old one; the SDL texture went with the old renderer even when the new device
// stands where the old one stood.
TEST_F(SdlRenderDeviceTest, ATextureOfAClosedRendererDrawsAsAPlainRectangle)
{
    std::optional<Engine::SdlRenderDevice> device;
    SDL_Renderer* first = NewRenderer();
    ASSERT_NE(first, nullptr) << SDL_GetError();
    device.emplace(first);
    Engine::Sprite sprite;
    sprite.texture = device->RenderText("M", {.pixelSize = 24.0f, .bold = false, .color = Engine::Color::Black()});
    ASSERT_NE(sprite.texture, nullptr);
    const auto& texture = *sprite.texture;
    sprite.region = {0.0f, 0.0f, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    device.reset();
    SDL_DestroyRenderer(first);

    SDL_Renderer* second = NewRenderer();
    ASSERT_NE(second, nullptr) << SDL_GetError();
    // emplace builds the second device in the optional's own storage, so its address equals the
    // first one's and cannot tell the two apart.
    device.emplace(second);
    device->BeginFrame(Engine::Color::Black());
    device->DrawSprite(sprite, {0.0f, 0.0f, 32.0f, 32.0f}, 0.0f, Engine::Color::White());

    // The text was black and the frame is black, so white here can come only from a rectangle
    // filled with the tint.
    EXPECT_EQ(PixelAt(second, 1, 1), 0xFFFFFFFFu);
    device.reset();
    SDL_DestroyRenderer(second);
}

TEST_F(SdlRenderDeviceTest, ATextureOfDecodedPixelsDrawsThem)
{
    SDL_Renderer* renderer = NewRenderer();
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    std::optional<Engine::SdlRenderDevice> device(renderer);
    // Two RGBA pixels side by side, opaque red and then opaque blue.
    const Engine::DecodedImage image{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    Engine::Sprite sprite;
    sprite.texture = device->CreateTexture(image);
    ASSERT_NE(sprite.texture, nullptr);
    EXPECT_EQ(sprite.texture->Width(), 2);
    EXPECT_EQ(sprite.texture->Height(), 1);
    sprite.region = {0.0f, 0.0f, 2.0f, 1.0f};

    device->BeginFrame(Engine::Color::Black());
    device->DrawSprite(sprite, {0.0f, 0.0f, 32.0f, 32.0f}, 0.0f, Engine::Color::White());

    // Each source pixel covers 16 of the 32 columns. Columns 2 and 29 lie far from the seam at 16,
    // where scaling might mix the colours.
    EXPECT_EQ(PixelAt(renderer, 2, 16), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(renderer, 29, 16), 0x0000FFFFu);
    device.reset();
    SDL_DestroyRenderer(renderer);
}

}
