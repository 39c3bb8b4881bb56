#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectPlacement.h"

#include <array>
#include <optional>

namespace Engine {

class Canvas;

// The rectangle of an interface element, anchored in its parent's rectangle. The object's local
// position is the offset of the pivot from the anchor reference point, so moving the transform moves the element.
// The local scale applies about the pivot and carries to the children; the rotation is not applied.
// Interface world space is the screen: pixels from the bottom-left corner.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    void SetAnchors(Vector2 min, Vector2 max)
    {
        anchorMin = min;
        anchorMax = max;
    }
    void SetAnchoredPosition(Vector2 position);
    [[nodiscard]] Vector2 AnchoredPosition() const;
    // Sizes along one axis that keep the anchors.
    void SetWidth(float width);
    void SetHeight(float height);

    // The rectangle in the element's own local space (the pivot at the origin).
    [[nodiscard]] Rect LocalRect() const;
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right (local corners when no canvas is above).
    [[nodiscard]] std::array<Vector2, 4> WorldCorners() const;
    // A screen point (pixels, origin bottom-left) in this element's local space; false when no canvas is
    // above, the screen has no area or the element is scaled to nothing.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    [[nodiscard]] std::optional<Vector2> LocalPointToScreenPoint(Vector2 localPoint) const;
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The pivot in screen pixels; z is the transform's local z. Setting it moves the anchored position.
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);

    [[nodiscard]] Canvas* GetCanvas() const;
    [[nodiscard]] std::optional<RectPlacement> Placement() const;
    // The placement inside a parent placed as given.
    [[nodiscard]] RectPlacement PlacementIn(const RectPlacement& parent) const;

private:
    [[nodiscard]] std::optional<RectPlacement> ParentPlacement() const;
    [[nodiscard]] Vector2 ParentSize() const;
    [[nodiscard]] Vector2 SizeIn(Vector2 parentSize) const;
};

}
