#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>

namespace Engine {

// The rectangle of an interface element, anchored in its parent's rectangle. The object's local
// position is the offset of the pivot from the anchor reference point, so moving the transform moves the element.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }
    void SetAnchoredPosition(Vector2 position);
    [[nodiscard]] Vector2 AnchoredPosition() const;

    // The rectangle in the parent's local space and in canvas space (reference pixels, origin bottom-left).
    [[nodiscard]] Rect LocalRect() const;
    [[nodiscard]] Rect CanvasRect() const;
    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector2, 4> WorldCorners() const;
    // A screen point (pixels, origin top-left) in this element's local space; false when no canvas is above.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPoint) const;
};

}
