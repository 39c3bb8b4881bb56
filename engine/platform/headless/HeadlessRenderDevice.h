#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderDevice.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// A render device without output: it records what it is asked to draw so that tests can check it.
// The draw lists hold the current frame (cleared by BeginFrame); the counts run over the device's life.
class HeadlessRenderDevice final : public RenderDevice {
public:
    struct SpriteDraw {
        std::string spriteName;
        Rect destination;
        float rotationDegrees = 0.0f;
        Color tint;
        bool flipX = false;
        bool flipY = false;
    };
    struct RectFill {
        Rect destination;
        Color color;
    };
    struct LineDraw {
        Vector2 from;
        Vector2 to;
        float width = 0.0f;
        Color color;
    };
    struct TextRender {
        std::string text;
        TextStyle style;
        int width = 0;
        int height = 0;
    };

    // Fixed size of a texture for an image whose size its header does not tell.
    static constexpr int PlaceholderSide = 64;

    // The output takes the screen's size unless given one.
    HeadlessRenderDevice();
    explicit HeadlessRenderDevice(Vector2 outputSize);

    void SetOutputSize(Vector2 size) { _outputSize = size; }
    [[nodiscard]] Vector2 OutputSize() const override { return _outputSize; }
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void DrawSprite(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint) override;
    void DrawSpriteMirrored(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint,
        bool flipX, bool flipY) override;
    void DrawSprites(std::span<const SpriteQuad> quads) override;
    void FillRect(const Rect& destination, Color color) override;
    void DrawLine(Vector2 from, Vector2 to, float width, Color color) override;
    void SetClipRect(std::optional<Rect> clip) override { _clip = clip; }
    [[nodiscard]] std::shared_ptr<Texture> RenderText(const std::string& utf8, const TextStyle& style) override;
    [[nodiscard]] std::shared_ptr<Texture> LoadTexture(const std::string& path) override;
    [[nodiscard]] std::shared_ptr<Texture> CreateTexture(const DecodedImage& image) override;

    // The size a line of DejaVu Sans takes, roughly: the widest line's characters by an average advance.
    [[nodiscard]] static Vector2 EstimateTextSize(const std::string& utf8, const TextStyle& style);

    [[nodiscard]] std::span<const SpriteDraw> Sprites() const { return {_sprites.data(), _spriteCount}; }
    // The sprites of each DrawSprites call of the frame, call by call.
    [[nodiscard]] const std::vector<std::size_t>& Batches() const { return _batches; }
    [[nodiscard]] const std::vector<RectFill>& Rects() const { return _rects; }
    [[nodiscard]] const std::vector<LineDraw>& Lines() const { return _lines; }
    [[nodiscard]] const std::vector<TextRender>& Texts() const { return _texts; }
    [[nodiscard]] const std::vector<std::string>& LoadedPaths() const { return _loadedPaths; }
    [[nodiscard]] std::optional<Rect> ClipRect() const { return _clip; }
    [[nodiscard]] Color LastClearColor() const { return _clearColor; }

    [[nodiscard]] int FramesBegun() const { return _framesBegun; }
    [[nodiscard]] int FramesEnded() const { return _framesEnded; }
    [[nodiscard]] int SpriteDrawCount() const { return _spriteDrawCount; }
    [[nodiscard]] int BatchCount() const { return _batchCount; }
    [[nodiscard]] int RectFillCount() const { return _rectFillCount; }
    [[nodiscard]] int LineDrawCount() const { return _lineDrawCount; }
    [[nodiscard]] std::optional<Rect> LastSpriteRect() const { return _lastSpriteRect; }

private:
    void RecordSprite(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint, bool flipX,
        bool flipY);

    Vector2 _outputSize;
    // The frame's sprites are the first _spriteCount; the records stay for later frames, so that a steady
    // frame writes its names into memory it already has.
    std::vector<SpriteDraw> _sprites;
    std::size_t _spriteCount = 0;
    std::vector<std::size_t> _batches;
    std::vector<RectFill> _rects;
    std::vector<LineDraw> _lines;
    std::vector<TextRender> _texts;
    std::vector<std::string> _loadedPaths;
    std::optional<Rect> _clip;
    Color _clearColor = Color::Black();
    int _framesBegun = 0;
    int _framesEnded = 0;
    int _spriteDrawCount = 0;
    int _batchCount = 0;
    int _rectFillCount = 0;
    int _lineDrawCount = 0;
    std::optional<Rect> _lastSpriteRect;
};

}
