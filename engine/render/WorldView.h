#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace Engine {

class Camera;

// Maps world points seen by a camera to a render device's pixels (origin top-left).
class WorldView {
public:
    // Nothing when the output or the camera's view has no area.
    [[nodiscard]] static std::optional<WorldView> Of(const Camera& camera, Vector2 outputSize);

    [[nodiscard]] Vector2 ToPixels(Vector3 world) const;
    [[nodiscard]] float PixelsPerUnit() const { return _pixelsPerUnit; }
    // A rectangle of the given pixel size centred on a world point.
    [[nodiscard]] Rect CentredRect(Vector3 world, Vector2 pixelSize) const;

private:
    WorldView(Vector3 centre, Vector2 outputSize, float pixelsPerUnit)
        : _centre(centre),
          _outputSize(outputSize),
          _pixelsPerUnit(pixelsPerUnit)
    {
    }

    Vector3 _centre;
    Vector2 _outputSize;
    float _pixelsPerUnit;
};

}
