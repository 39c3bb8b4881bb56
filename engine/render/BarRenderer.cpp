/*
 * Draws the bar as up to two rotated rectangles, the background first and the fill over it. The
 * setters clamp their input, so Render can use opacity and fill as shares from 0 to 1. Render
 * changes no state and works size, position and colour out afresh from the transform on each call.
 */
#include "engine/render/BarRenderer.h"

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/WorldView.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// NaN is tested first because std::clamp would hand it back unchanged.
float Clamped01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}

void BarRenderer::SetOpacity(float opacity) { _opacity = Clamped01(opacity); }

void BarRenderer::SetFill(float fill) { _fill = Clamped01(fill); }

void BarRenderer::Render(const WorldView& view, RenderDevice& device) const
{
    if (_opacity <= 0.0f) {
        return;
    }
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    // Signed, so that a mirroring parent mirrors the side the fill grows from.
    const float length = _size.x * scale.x;
    const Vector2 pixels{std::abs(length) * view.PixelsPerUnit(), std::abs(_size.y * scale.y) * view.PixelsPerUnit()};
    // Written as negated comparisons so that a NaN size is rejected along with zero.
    if (!(pixels.x > 0.0f) || !(pixels.y > 0.0f)) {
        return;
    }
    const Vector3 position = transform.Position();
    const float rotation = transform.Rotation();
    const Color background = _backgroundColor.WithAlpha(_backgroundColor.a * _opacity);
    if (background.a > 0.0f) {
        const SpriteQuad quad{&_plain, {}, view.CentredRect(position, pixels), rotation, background};
        device.DrawSprites({&quad, 1});
    }
    const Color fill = _fillColor.WithAlpha(_fillColor.a * _opacity);
    if (_fill <= 0.0f || fill.a <= 0.0f) {
        return;
    }
    // Moves the centre of the shortened fill so that its starting end stays on the bar's end. With
    // length 4 and fill 0.25 the offset is -1.5: a fill 1 wide then spans -2 to -1.
    const Vector2 offset = RotateDegrees(Vector2{(_fill - 1.0f) * 0.5f * length, 0.0f}, rotation);
    const Rect destination = view.CentredRect(position + Vector3(offset), {pixels.x * _fill, pixels.y});
    const SpriteQuad quad{&_plain, {}, destination, rotation, fill};
    device.DrawSprites({&quad, 1});
}

}
