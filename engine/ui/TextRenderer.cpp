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
    return sprite.region.width > 0.0f && sprite.region.height > 0.0f ? sprite.region.width / sprite.region.height
                                                                     : 1.0f;
}

}

void TextRenderer::Draw(Text& text, const UiNode& node, Color tint, float canvasScale, RenderDevice& device,
                        TextTextureCache& cache)
{
    const Color own = text.GetColor();
    const float alpha = own.a * tint.a * node.alpha;
    if (text.Runs().empty() || alpha <= 0.0f || canvasScale <= 0.0f) {
        return;
    }
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * canvasScale)));
    const float unitsPerPixel = 1.0f / canvasScale;
    const auto space = cache.Get(device, " ", pixelSize, Color::White(), text.bold);
    const float spaceWidth = space && space->Width() > 0
        ? static_cast<float>(space->Width()) * unitsPerPixel
        : static_cast<float>(pixelSize) * FallbackSpaceWidth * unitsPerPixel;
    const float lineHeight = space && space->Height() > 0
        ? static_cast<float>(space->Height()) * unitsPerPixel
        : static_cast<float>(pixelSize) * FallbackLineHeight * unitsPerPixel;
    const TextSpriteAsset* sprites = text.Sprites();
    auto textureOf = [&](const std::string& word, const std::optional<Color>& color) {
        return cache.Get(device, word, pixelSize, color.value_or(own), text.bold);
    };

    TextLayout::Metrics metrics;
    metrics.spaceWidth = spaceWidth;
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
    const Rect area = node.placement.rect;
    const auto lines =
        TextLayout::Arrange(text.Runs(), metrics, text.wrap ? std::optional<float>(area.width) : std::nullopt);

    const float totalHeight = static_cast<float>(lines.size()) * lineHeight;
    const float top = area.y + area.height - (area.height - totalHeight) * VerticalShare(text.alignment);
    const float xShare = HorizontalShare(text.alignment);
    const float screenHeight = static_cast<float>(Screen::Height());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = lines[index];
        const float lineTop = top - static_cast<float>(index) * lineHeight;
        const float lineLeft = area.x + (area.width - line.width) * xShare;
        for (const TextPiece& piece : line.pieces) {
            if (piece.kind == TextRun::Kind::Sprite) {
                const SpriteRef sprite = sprites != nullptr ? sprites->Get(piece.spriteIndex) : nullptr;
                if (!sprite) {
                    continue;
                }
                const Rect local{lineLeft + piece.x, lineTop - lineHeight, piece.width, lineHeight};
                device.DrawSprite(*sprite, ScreenRects::ToDevice(node.placement.ToScreen(local), screenHeight), 0.0f,
                                  {tint.r, tint.g, tint.b, alpha});
                continue;
            }
            const auto texture = textureOf(piece.text, piece.color);
            if (!texture) {
                continue;
            }
            const float height = static_cast<float>(texture->Height()) * unitsPerPixel;
            const Rect local{lineLeft + piece.x, lineTop - height, piece.width, height};
            Sprite word;
            word.name = piece.text;
            word.texture = texture;
            word.region = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
            const float runAlpha = piece.color ? piece.color->a : 1.0f;
            device.DrawSprite(word, ScreenRects::ToDevice(node.placement.ToScreen(local), screenHeight), 0.0f,
                              {tint.r, tint.g, tint.b, alpha * runAlpha});
        }
    }
}

}
