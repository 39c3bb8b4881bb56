#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <cstddef>
#include <vector>

namespace Engine {

// A polyline through world points whose width and colour run from the start values to the end values.
class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    [[nodiscard]] std::size_t PositionCount() const { return _points.size(); }
    // New points are placed at the origin.
    void SetPositionCount(std::size_t count) { _points.resize(count); }
    [[nodiscard]] Vector3 GetPosition(std::size_t index) const;
    // Ignored for an index past the end.
    void SetPosition(std::size_t index, Vector3 point);
    void SetPositions(std::vector<Vector3> points) { _points = std::move(points); }
    [[nodiscard]] const std::vector<Vector3>& Positions() const { return _points; }

    void Render(const WorldView& view, RenderDevice& device) const override;

private:
    std::vector<Vector3> _points;
};

}
