#pragma once

#include "engine/platform/headless/HeadlessRenderDevice.h"
#include "engine/render/RenderDevice.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Bench {

// Draws nothing and counts what it is asked to draw, so that a benchmark times only what submits the drawing.
// Its textures have the size of their image, so that sprites are as large, and tiled areas hold as many
// tiles, as in the window.
class CountingDevice final : public Engine::RenderDevice {
public:
    [[nodiscard]] Engine::Vector2 OutputSize() const override { return {1080.0f, 2220.0f}; }
    void BeginFrame(Engine::Color) override
    {
        batches = 0;
        sprites = 0;
    }
    void EndFrame() override {}
    void DrawSprite(const Engine::Sprite&, const Engine::Rect&, float, Engine::Color) override { ++sprites; }
    void DrawSpriteMirrored(const Engine::Sprite&, const Engine::Rect&, float, Engine::Color, bool, bool) override
    {
        ++sprites;
    }
    void DrawSprites(std::span<const Engine::SpriteQuad> quads) override
    {
        ++batches;
        sprites += quads.size();
    }
    void FillRect(const Engine::Rect&, Engine::Color) override {}
    void DrawLine(Engine::Vector2, Engine::Vector2, float, Engine::Color) override {}
    void SetClipRect(std::optional<Engine::Rect>) override {}
    [[nodiscard]] std::shared_ptr<Engine::Texture> RenderText(const std::string&, const Engine::TextStyle&) override
    {
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<Engine::Texture> LoadTexture(const std::string& path) override
    {
        return _textures.LoadTexture(path);
    }

    // The last frame's.
    std::size_t batches = 0;
    std::size_t sprites = 0;

private:
    // Makes the textures, sized from the images' headers as the headless device makes them.
    Engine::HeadlessRenderDevice _textures{Engine::Vector2{1.0f, 1.0f}};
};

}
