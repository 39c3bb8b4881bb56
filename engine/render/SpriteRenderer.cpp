/*
 * Draws one sprite at its object's position, rotation and scale, either once or repeated over an
 * area. Both ways work out sizes in world units, place them relative to the pivot and let the view
 * convert them to pixels before submitting quads. The quads point at the sprite held by this
 * renderer, so it has to stay alive until a batching device has drawn them.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/WorldView.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Bounds the work of a tiled area whose tiles are tiny next to it.
constexpr int MaxTilesPerSide = 256;

Vector2 SpriteUnits(const Sprite& sprite)
{
    // Guards the division; a 256 pixel wide region at 256 pixels per unit is 1 unit wide.
    const float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
    return {sprite.region.width / ppu, sprite.region.height / ppu};
}

// A mirroring scale still gives a positive size.
Vector2 Scaled(Vector2 size, Vector3 scale) { return {std::abs(size.x * scale.x), std::abs(size.y * scale.y)}; }

}

// The size before rotation, and zero without a sprite. In tiled mode it is the area's size, not
// that of one tile.
Vector2 SpriteRenderer::WorldSize() const
{
    if (!_sprite) {
        return {};
    }
    return Scaled(drawMode == DrawMode::Tiled ? size : SpriteUnits(*_sprite), GetTransform().LossyScale());
}

void SpriteRenderer::Render(const WorldView& view, RenderDevice& device) const
{
    if (!_sprite || _color.a <= 0.0f) {
        return;
    }
    if (drawMode == DrawMode::Tiled) {
        RenderTiled(view, device);
        return;
    }
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    // A negative scale mirrors as well, so together with flipX the two cancel out.
    const bool mirrorX = flipX != (scale.x < 0.0f);
    const bool mirrorY = flipY != (scale.y < 0.0f);
    const Vector2 worldSize = Scaled(SpriteUnits(*_sprite), scale);

    // The device turns about the rectangle's centre, so the centre is placed where turning about the pivot puts it.
    Vector2 offset{(0.5f - _sprite->pivot.x) * worldSize.x, (0.5f - _sprite->pivot.y) * worldSize.y};
    // Mirroring happens about the pivot, so the centre moves to its other side. A sprite 2 units
    // wide with pivot x 0 has its centre at +1, or at -1 when mirrored.
    if (mirrorX) {
        offset.x = -offset.x;
    }
    if (mirrorY) {
        offset.y = -offset.y;
    }
    const float rotation = transform.Rotation();
    const Vector3 centre = transform.Position() + Vector3(RotateDegrees(offset, rotation));
    const Rect destination = view.CentredRect(centre, worldSize * view.PixelsPerUnit());
    const SpriteQuad quad{_sprite.get(), _sprite->region, destination, rotation, _color, mirrorX, mirrorY};
    device.DrawSprites({&quad, 1});
}

// Lays tiles from the area's lower left corner, row by row upwards, one quad each. Render has
// already made sure that there is a sprite.
void SpriteRenderer::RenderTiled(const WorldView& view, RenderDevice& device) const
{
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    const Vector2 tile = Scaled(SpriteUnits(*_sprite), scale);
    const Vector2 area = Scaled(size, scale);
    // Also keeps the divisions by the tile size below from dividing by zero.
    if (tile.x <= 0.0f || tile.y <= 0.0f || area.x <= 0.0f || area.y <= 0.0f) {
        return;
    }
    // An area of 2.5 tiles needs 3 columns. The small subtraction absorbs rounding error: a ratio
    // of 2.00005 gives 2, not a third column of almost no width. Past the limit, the rest of the
    // area stays empty.
    const int columns = std::min(MaxTilesPerSide, static_cast<int>(std::ceil(area.x / tile.x - 1e-4f)));
    const int rows = std::min(MaxTilesPerSide, static_cast<int>(std::ceil(area.y / tile.y - 1e-4f)));
    const float rotation = transform.Rotation();
    const Vector2 origin{-_sprite->pivot.x * area.x, -_sprite->pivot.y * area.y};
    const Vector3 position = transform.Position();
    const Rect& region = _sprite->region;

    // Edges come from the tile index alone, so neighbours share them exactly.
    auto edgeX = [&](int column) { return origin.x + std::min(static_cast<float>(column) * tile.x, area.x); };
    auto edgeY = [&](int row) { return origin.y + std::min(static_cast<float>(row) * tile.y, area.y); };
    // Unturned tiles are laid on whole pixels: a backend that rounds each rectangle alone would open seams.
    const bool unturned = std::fmod(std::abs(rotation), 360.0f) == 0.0f;

    for (int row = 0; row < rows; ++row) {
        const float bottom = edgeY(row);
        const float top = edgeY(row + 1);
        for (int column = 0; column < columns; ++column) {
            const float left = edgeX(column);
            const float right = edgeX(column + 1);
            // Tiles cut by the area's right or top edge keep their left and bottom parts.
            const float keptX = (right - left) / tile.x;
            const float keptY = (top - bottom) / tile.y;
            // Region y counts down from the top, so keeping the bottom part means skipping the
            // top: with a height of 100 and keptY 0.25, the piece starts 75 pixels down and is 25
            // high.
            const Rect piece{
                region.x, region.y + region.height * (1.0f - keptY), region.width * keptX, region.height * keptY};
            Rect destination;
            if (unturned) {
                const Vector2 lowerLeft = view.ToPixels(position + Vector3(left, bottom));
                const Vector2 upperRight = view.ToPixels(position + Vector3(right, top));
                const float x0 = std::round(lowerLeft.x);
                const float y0 = std::round(upperRight.y);
                // Sizes are differences of rounded edges, not rounded sizes: edges at 10.4 and
                // 20.6 give 10 to 21, and the next tile starts at 21 too.
                destination = {x0, y0, std::round(upperRight.x) - x0, std::round(lowerLeft.y) - y0};
            } else {
                const Vector2 local{(left + right) * 0.5f, (bottom + top) * 0.5f};
                // Each tile's centre is turned about the object's position, and the device then
                // turns the tile about that centre by the same angle, so the grid turns as one
                // piece.
                const Vector3 centre = position + Vector3(RotateDegrees(local, rotation));
                destination = view.CentredRect(centre, Vector2{right - left, top - bottom} * view.PixelsPerUnit());
            }
            const SpriteQuad quad{_sprite.get(), piece, destination, rotation, _color, flipX, flipY};
            device.DrawSprites({&quad, 1});
        }
    }
}

}
