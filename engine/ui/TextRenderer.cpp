/*
 * Draws a label from a layout that is kept between frames. Draw builds a key from the layout's
 * inputs and calls Lay only when it differs from the stored one; Lay measures the words through
 * the texture cache, lets TextLayout break the lines and stores the placed pieces in the label.
 * Alignment, tint and the node's alpha are applied while drawing, so changing them needs no new
 * layout. Sizes in the layout are canvas units, which the node's placement turns into screen
 * pixels.
 */
#include "engine/ui/TextRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/ScreenRects.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextTextureCache.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Used when the device renders no texture for a space: typical proportions of a font.
constexpr float FallbackSpaceWidth = 0.25f;
constexpr float FallbackLineHeight = 1.2f;

// The share of a line's spare width that goes to its left.
float HorizontalShare(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Top:
    case TextAlignment::Center:
    case TextAlignment::Bottom:
        return 0.5f;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

// The share of the spare height that goes above the text, so the bottom row takes all of it.
float VerticalShare(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left:
    case TextAlignment::Center:
    case TextAlignment::Right:
        return 0.5f;
    case TextAlignment::BottomLeft:
    case TextAlignment::Bottom:
    case TextAlignment::BottomRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

float SpriteAspect(const Sprite& sprite)
{
    // An empty region counts as square, which also avoids a division by zero.
    return sprite.region.width > 0.0f && sprite.region.height > 0.0f ? sprite.region.width / sprite.region.height
                                                                     : 1.0f;
}

}

void TextRenderer::Draw(Text& text, const UiNode& node, Color tint, float canvasScale, RenderDevice& device,
                        TextTextureCache& cache)
{
    const Color own = text.GetColor();
    const float alpha = own.a * tint.a * node.alpha;
    // A scale of zero must stop here, since Lay divides by it.
    if (text.Runs().empty() || alpha <= 0.0f || canvasScale <= 0.0f) {
        return;
    }
    const Rect area = node.placement.rect;
    // The scale is part of the key because word textures are made for their pixel size on screen.
    // A width of -1 means no wrapping, so resizing such a label keeps its layout.
    const LaidOutText::Key key{device.Id(), text._textVersion, canvasScale, text.fontSize, text.bold,
        TextTextureCache::PackRgb(own), text.wrap ? area.width : -1.0f, text.Sprites()};
    LaidOutText& laidOut = text._laidOut;
    if (!laidOut.valid || !(laidOut.key == key)) {
        Lay(text, key, device, cache);
    }

    const float lineHeight = laidOut.lineHeight;
    const float totalHeight = static_cast<float>(laidOut.lineWidths.size()) * lineHeight;
    // In an area from 100 to 300, centred text 80 high starts at 300 - 120 * 0.5 = 240. Text
    // higher than its area makes the spare height negative and, when centred, runs over both edges
    // alike.
    const float top = area.y + area.height - (area.height - totalHeight) * VerticalShare(text.alignment);
    const float xShare = HorizontalShare(text.alignment);
    const float screenHeight = static_cast<float>(Screen::Height());
    for (const LaidOutText::Piece& piece : laidOut.pieces) {
        const float lineTop = top - static_cast<float>(piece.line) * lineHeight;
        const float lineLeft = area.x + (area.width - laidOut.lineWidths[piece.line]) * xShare;
        // The rectangle's y is its bottom, so each piece hangs from the top of its line.
        const Rect local{lineLeft + piece.x, lineTop - piece.height, piece.width, piece.height};
        const Sprite& sprite = piece.inlineSprite ? *piece.inlineSprite : piece.sprite;
        device.DrawSprite(sprite, ScreenRects::ToDevice(node.placement.ToScreen(local), screenHeight), 0.0f,
                          {tint.r, tint.g, tint.b, alpha * piece.alpha});
    }
}

void TextRenderer::Lay(Text& text, const LaidOutText::Key& key, RenderDevice& device, TextTextureCache& cache)
{
    LaidOutText& laidOut = text._laidOut;
    laidOut.Clear();
    laidOut.key = key;
    laidOut.valid = true;
    const Color own = text.GetColor();
    // A font size of 64 at scale 0.5 asks for textures of 32 pixels, and unitsPerPixel, then 2,
    // turns their widths back into canvas units. The size is at least one pixel, however small the
    // scale.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * key.canvasScale)));
    const float unitsPerPixel = 1.0f / key.canvasScale;
    const auto space = cache.Get(device, " ", pixelSize, Color::White(), text.bold);
    const float spaceWidth = space && space->Width() > 0
        ? static_cast<float>(space->Width()) * unitsPerPixel
        : static_cast<float>(pixelSize) * FallbackSpaceWidth * unitsPerPixel;
    const float lineHeight = space && space->Height() > 0
        ? static_cast<float>(space->Height()) * unitsPerPixel
        : static_cast<float>(pixelSize) * FallbackLineHeight * unitsPerPixel;
    laidOut.lineHeight = lineHeight;
    laidOut.space = space;
    const TextSpriteAsset* sprites = key.sprites;
    auto textureOf = [&](const std::string& word, const std::optional<Color>& color) {
        return cache.Get(device, word, pixelSize, color.value_or(own), text.bold);
    };

    TextLayout::Metrics metrics;
    metrics.spaceWidth = spaceWidth;
    // Measures through the same lookup that fetches the texture to draw, so layout and picture
    // agree; a word without a texture takes no room and is skipped below.
    metrics.textWidth = [&](const std::string& word, const std::optional<Color>& color) {
        const auto texture = textureOf(word, color);
        return texture ? static_cast<float>(texture->Width()) * unitsPerPixel : 0.0f;
    };
    metrics.spriteWidth = [&](int index) {
        const SpriteRef sprite = sprites != nullptr ? sprites->Get(index) : nullptr;
        if (!sprite) {
            text.ReportMissingSprite(index);
            return 0.0f;
        }
        return lineHeight * SpriteAspect(*sprite);
    };
    const auto lines = TextLayout::Arrange(
        text.Runs(), metrics, key.wrapWidth >= 0.0f ? std::optional<float>(key.wrapWidth) : std::nullopt);

    for (std::size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = lines[index];
        // Empty lines are recorded too, so they count towards the height in Draw.
        laidOut.lineWidths.push_back(line.width);
        for (const TextPiece& piece : line.pieces) {
            LaidOutText::Piece placed;
            placed.line = index;
            placed.x = piece.x;
            placed.width = piece.width;
            if (piece.kind == TextRun::Kind::Sprite) {
                placed.inlineSprite = sprites != nullptr ? sprites->Get(piece.spriteIndex) : nullptr;
                // A missing sprite was reported while measuring and has no width, so leaving it
                // out makes no gap.
                if (!placed.inlineSprite) {
                    continue;
                }
                placed.height = lineHeight;
                laidOut.pieces.push_back(std::move(placed));
                continue;
            }
            auto texture = textureOf(piece.text, piece.color);
            if (!texture) {
                continue;
            }
            placed.height = static_cast<float>(texture->Height()) * unitsPerPixel;
            // Draw multiplies this by the label's own alpha, so a tagged word without its own
            // alpha is as opaque as the rest.
            placed.alpha = piece.color ? piece.color->a : 1.0f;
            placed.sprite.name = piece.text;
            placed.sprite.region = {
                0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
            placed.sprite.texture = std::move(texture);
            laidOut.pieces.push_back(std::move(placed));
        }
    }
}

}
