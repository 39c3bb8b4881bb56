#pragma once

#include "engine/render/RenderDevice.h"

#include <vector>

namespace Engine {

// Stands for a device during the world pass and joins consecutive sprites of one texture into one DrawSprites
// call. Every other call first hands over what is waiting, so the drawn order stays as submitted.
class SpriteBatch final : public RenderDevice {
public:
    // Draws into the target until End.
    void Begin(RenderDevice& target);
    void End();

    [[nodiscard]] Vector2 OutputSize() const override { return _target->OutputSize(); }
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void DrawSprite(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint) override;
    void DrawSpriteMirrored(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint,
        bool flipX, bool flipY) override;
    void DrawSprites(std::span<const SpriteQuad> quads) override;
    void FillRect(const Rect& destination, Color color) override;
    void DrawLine(Vector2 from, Vector2 to, float width, Color color) override;
    void SetClipRect(std::optional<Rect> clip) override;
    [[nodiscard]] std::shared_ptr<Texture> RenderText(const std::string& utf8, const TextStyle& style) override;
    [[nodiscard]] std::shared_ptr<Texture> LoadTexture(const std::string& path) override;
    [[nodiscard]] std::shared_ptr<Texture> CreateTexture(const DecodedImage& image) override;

private:
    void Flush();

    RenderDevice* _target = nullptr;
    // Keeps its storage from frame to frame.
    std::vector<SpriteQuad> _waiting;
    const Texture* _texture = nullptr;
};

}
