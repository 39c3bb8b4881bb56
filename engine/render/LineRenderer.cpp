/*
 * Draws a polyline as separate straight segments, one device call for each visible one, with width
 * and colour blended from start to end. Reading a point beyond the end gives a zero vector, and
 * writing one does nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/WorldView.h"

namespace Engine {

Vector3 LineRenderer::GetPosition(std::size_t index) const
{
    return index < _points.size() ? _points[index] : Vector3{};
}

void LineRenderer::SetPosition(std::size_t index, Vector3 point)
{
    if (index < _points.size()) {
        _points[index] = point;
    }
}

void LineRenderer::Render(const WorldView& view, RenderDevice& device) const
{
    if (_points.size() < 2) {
        return;
    }
    // Each segment takes the width and colour found halfway along it.
    const auto segments = static_cast<float>(_points.size() - 1);
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        // The blend goes by segment count, not length. Three points make two segments with t 0.25
        // and 0.75, so widths from 1 to 3 give 1.5 and 2.5.
        const float t = (static_cast<float>(i) + 0.5f) / segments;
        const float width = (startWidth + (endWidth - startWidth) * t) * view.PixelsPerUnit();
        const Color color = Color::Lerp(startColor, endColor, t);
        if (width <= 0.0f || color.a <= 0.0f) {
            continue;
        }
        device.DrawLine(view.ToPixels(_points[i]), view.ToPixels(_points[i + 1]), width, color);
    }
}

}
