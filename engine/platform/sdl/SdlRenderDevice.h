#pragma once

#include "engine/render/RenderDevice.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Surface;
struct _TTF_Font;

namespace Engine {

// Draws through an SDL renderer that the window owns: textures through SDL_image (PNG and SVG), text
// through SDL_ttf in DejaVu Sans. The device must go before the renderer; textures that outlive the
// device are then left to the renderer, which frees them with itself.
class SdlRenderDevice final : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;

    [[nodiscard]] Vector2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void DrawSprite(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint) override;
    void DrawSpriteMirrored(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint,
        bool flipX, bool flipY) override;
    // One SDL_RenderGeometry call for the whole batch.
    void DrawSprites(std::span<const SpriteQuad> quads) override;
    void FillRect(const Rect& destination, Color color) override;
    void DrawLine(Vector2 from, Vector2 to, float width, Color color) override;
    void SetClipRect(std::optional<Rect> clip) override;
    [[nodiscard]] std::shared_ptr<Texture> RenderText(const std::string& utf8, const TextStyle& style) override;
    [[nodiscard]] std::shared_ptr<Texture> LoadTexture(const std::string& path) override;
    [[nodiscard]] std::shared_ptr<Texture> CreateTexture(const DecodedImage& image) override;

private:
    // Takes the surface; nullptr with an error naming what it held when no texture can be made.
    std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, const std::string& what);
    struct FontCloser {
        void operator()(_TTF_Font* font) const;
    };
    using FontKey = std::pair<int, bool>;

    [[nodiscard]] _TTF_Font* Font(int pixelSize, bool bold);

    SDL_Renderer* _renderer;
    // Textures check it before freeing themselves, so none frees into a device that has gone.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    bool _ttfReady = false;
    std::map<FontKey, std::unique_ptr<_TTF_Font, FontCloser>> _fonts;
    // Batch geometry; keeps its storage from frame to frame.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}
