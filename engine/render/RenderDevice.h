#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DecodedImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteQuad.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Engine {

// A texture owned by a render device; sprites share it.
class Texture {
public:
    virtual ~Texture() = default;
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
};

struct TextStyle {
    float pixelSize = 32.0f;
    bool bold = false;
    Color color = Color::White();
};

// What the engine draws through, in screen pixels with the origin at the top-left corner.
// The SDL backend draws into a window; the headless one only records what was asked.
class RenderDevice {
public:
    RenderDevice() : _id(NextId()) {}
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Unique in the process, so that texture caches can tell a replaced device from the one they were filled from.
    [[nodiscard]] std::uint64_t Id() const { return _id; }

    [[nodiscard]] virtual Vector2 OutputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    // Draws a sprite region into a destination rectangle (top-left origin), turned by degrees
    // (counter-clockwise) about the rectangle's centre, tinted by a colour.
    virtual void DrawSprite(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint) = 0;
    // As DrawSprite, mirrored within the destination rectangle before turning.
    virtual void DrawSpriteMirrored(
        const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint, bool flipX, bool flipY) = 0;
    // Sprites of one texture in the order given, as one draw call where the device can.
    virtual void DrawSprites(std::span<const SpriteQuad> quads);
    virtual void FillRect(const Rect& destination, Color color) = 0;
    virtual void DrawLine(Vector2 from, Vector2 to, float width, Color color) = 0;
    // Limits later drawing to a rectangle (top-left origin) until it is lifted with nullopt or the frame begins.
    virtual void SetClipRect(std::optional<Rect> clip) = 0;

    // A texture holding rendered text (nullptr for empty text); cached by the caller.
    [[nodiscard]] virtual std::shared_ptr<Texture> RenderText(const std::string& utf8, const TextStyle& style) = 0;
    // An image file (PNG or SVG) as a texture; nullptr with an error logged when it cannot be read.
    [[nodiscard]] virtual std::shared_ptr<Texture> LoadTexture(const std::string& path) = 0;
    // A texture of decoded pixels; nullptr with an error logged when the device cannot make it (the
    // default, for devices that draw no pictures of their own).
    [[nodiscard]] virtual std::shared_ptr<Texture> CreateTexture(const DecodedImage& image);

private:
    static std::uint64_t NextId()
    {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    std::uint64_t _id;
};

}
