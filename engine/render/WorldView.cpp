/*
 * Turns a camera and an output size into a linear mapping from world units to pixels, with the
 * camera's position at the output's centre.
 */
#include "engine/render/WorldView.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {

std::optional<WorldView> WorldView::Of(const Camera& camera, Vector2 outputSize)
{
    if (outputSize.x <= 0.0f || outputSize.y <= 0.0f || camera.orthographicSize <= 0.0f) {
        return std::nullopt;
    }
    // The orthographic size is half the visible height: 1080 pixels at size 5 give 108 pixels per
    // unit.
    return WorldView(camera.GetTransform().Position(), outputSize, outputSize.y / (camera.orthographicSize * 2.0f));
}

Vector2 WorldView::ToPixels(Vector3 world) const
{
    // Subtracting flips y, as pixel rows grow downwards.
    return {_outputSize.x * 0.5f + (world.x - _centre.x) * _pixelsPerUnit,
        _outputSize.y * 0.5f - (world.y - _centre.y) * _pixelsPerUnit};
}

Rect WorldView::CentredRect(Vector3 world, Vector2 pixelSize) const
{
    const Vector2 centre = ToPixels(world);
    return {centre.x - pixelSize.x * 0.5f, centre.y - pixelSize.y * 0.5f, pixelSize.x, pixelSize.y};
}

}
