/*
 * Stands in for a real renderer by storing draw calls in memory and handing out textures that have
 * a size but no pixels. Sprite calls, whether single, mirrored or batched, all end in
 * RecordSprite, while rectangles and lines go straight into their own lists. BeginFrame empties
 * the frame's draw lists, so they have to be read before the next frame begins; the records of
 * texts and loaded paths keep growing.
 */
#include "engine/platform/headless/HeadlessRenderDevice.h"

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// DejaVu Sans: about 0.55 em of advance per character (0.62 bold), 1.17 em from one line to the next.
constexpr float RegularAdvance = 0.55f;
constexpr float BoldAdvance = 0.62f;
constexpr float LineHeight = 1.17f;

class HeadlessTexture final : public Texture {
public:
    HeadlessTexture(int width, int height) : _width(width), _height(height) {}
    [[nodiscard]] int Width() const override { return _width; }
    [[nodiscard]] int Height() const override { return _height; }

private:
    int _width;
    int _height;
};

// Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx: "é" is two
// bytes, C3 A9, and only C3 is counted.
std::size_t CodePoints(std::string_view utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}

HeadlessRenderDevice::HeadlessRenderDevice()
    : HeadlessRenderDevice(
          Vector2{static_cast<float>(std::max(0, Screen::Width())), static_cast<float>(std::max(0, Screen::Height()))})
{
}

HeadlessRenderDevice::HeadlessRenderDevice(Vector2 outputSize) : _outputSize(outputSize) {}

void HeadlessRenderDevice::BeginFrame(Color clear)
{
    ++_framesBegun;
    _clearColor = clear;
    _clip.reset();
    _spriteCount = 0;
    _batches.clear();
    _rects.clear();
    _lines.clear();
}

void HeadlessRenderDevice::EndFrame() { ++_framesEnded; }

void HeadlessRenderDevice::DrawSprite(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint)
{
    DrawSpriteMirrored(sprite, destination, rotationDegrees, tint, false, false);
}

void HeadlessRenderDevice::DrawSpriteMirrored(
    const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint, bool flipX, bool flipY)
{
    RecordSprite(sprite, destination, rotationDegrees, tint, flipX, flipY);
}

void HeadlessRenderDevice::DrawSprites(std::span<const SpriteQuad> quads)
{
    // An empty span still counts as a batch and leaves a 0 in the list, so the batches match the
    // DrawSprites calls one to one.
    ++_batchCount;
    _batches.push_back(quads.size());
    for (const SpriteQuad& quad : quads) {
        RecordSprite(*quad.sprite, quad.destination, quad.rotationDegrees, quad.tint, quad.flipX, quad.flipY);
    }
}

void HeadlessRenderDevice::RecordSprite(
    const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint, bool flipX, bool flipY)
{
    ++_spriteDrawCount;
    _lastSpriteRect = destination;
    // Grows only when a frame needs more records than are stored: after a frame of 3 sprites, a
    // frame of 5 reuses slots 0 to 2 and adds two. Growing can move the records, so a span taken
    // from Sprites() earlier must not be kept across draws.
    if (_spriteCount == _sprites.size()) {
        _sprites.emplace_back();
    }
    SpriteDraw& draw = _sprites[_spriteCount++];
    draw.spriteName.assign(sprite.name);
    draw.destination = destination;
    draw.rotationDegrees = rotationDegrees;
    draw.tint = tint;
    draw.flipX = flipX;
    draw.flipY = flipY;
}

void HeadlessRenderDevice::FillRect(const Rect& destination, Color color)
{
    ++_rectFillCount;
    _rects.push_back({destination, color});
}

void HeadlessRenderDevice::DrawLine(Vector2 from, Vector2 to, float width, Color color)
{
    ++_lineDrawCount;
    _lines.push_back({from, to, width, color});
}

// Takes the longest line for the width and the number of lines for the height. "ab\nabc" at 20
// pixels, not bold, has 3 characters at most and 2 lines: 3 * 0.55 * 20 gives 33 wide, and 2 *
// 1.17 * 20 = 46.8 is rounded up to 47 high.
Vector2 HeadlessRenderDevice::EstimateTextSize(const std::string& utf8, const TextStyle& style)
{
    const float pixelSize = std::max(1.0f, std::round(style.pixelSize));
    std::size_t widest = 0;
    std::size_t lines = 0;
    std::size_t start = 0;
    // The comparison includes the end of the string, so an empty text counts as one line and a
    // trailing newline adds an empty line.
    while (start <= utf8.size()) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        widest = std::max(widest, CodePoints(std::string_view(utf8).substr(start, end - start)));
        ++lines;
        start = end + 1;
    }
    const float advance = style.bold ? BoldAdvance : RegularAdvance;
    // Rounded up, but not for the rounding error of the factors.
    return {std::ceil(static_cast<float>(widest) * advance * pixelSize - 1e-3f),
        std::ceil(static_cast<float>(lines) * LineHeight * pixelSize - 1e-3f)};
}

std::shared_ptr<Texture> HeadlessRenderDevice::RenderText(const std::string& utf8, const TextStyle& style)
{
    if (utf8.empty()) {
        return nullptr;
    }
    const Vector2 size = EstimateTextSize(utf8, style);
    // A text of newlines alone is estimated at zero width; the texture still gets at least one
    // pixel each way.
    const int width = std::max(1, static_cast<int>(size.x));
    const int height = std::max(1, static_cast<int>(size.y));
    _texts.push_back({utf8, style, width, height});
    return std::make_shared<HeadlessTexture>(width, height);
}

std::shared_ptr<Texture> HeadlessRenderDevice::LoadTexture(const std::string& path)
{
    // Noted before the header is read, so paths that fail to load are listed too.
    _loadedPaths.push_back(path);
    const ImageHeader header = ImageHeader::Read(path);
    switch (header.status) {
    case ImageHeader::Status::Sized:
        return std::make_shared<HeadlessTexture>(header.width, header.height);
    case ImageHeader::Status::Unsized:
        return std::make_shared<HeadlessTexture>(PlaceholderSide, PlaceholderSide);
    case ImageHeader::Status::Missing:
        Log::Error("Cannot load texture '" + path + "': no such file.");
        return nullptr;
    case ImageHeader::Status::Damaged:
        Log::Error("Cannot load texture '" + path + "': the image header is damaged.");
        return nullptr;
    }
    return nullptr;
}

std::shared_ptr<Texture> HeadlessRenderDevice::CreateTexture(const DecodedImage& image)
{
    return std::make_shared<HeadlessTexture>(image.width, image.height);
}

}
