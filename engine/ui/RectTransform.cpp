/*
 * Works out where a rect lies from its anchors, pivot, sizeDelta and transform, asking parent
 * after parent until a canvas supplies the root. Sizes and placements climb separately: LocalRect
 * gives a size even without a usable screen, while Placement gives nothing when the screen has no
 * area or an ancestor below the canvas lacks a rect transform. The point conversions and the
 * position accessors build on Placement. Nothing is cached here, so each call repeats the climb.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

Vector2 Multiply(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Puts the pivot at local zero: a pivot of (0.5, 0) and a size of 200 x 100 give a rect from
// (-100, 0) to (100, 100).
Rect RectAround(Vector2 pivot, Vector2 size) { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

std::optional<RectPlacement> PlacementOf(const GameObject& object)
{
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return canvas->RootPlacement();
    }
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        return rect->Placement();
    }
    return std::nullopt;
}

}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    const Vector3 local = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, position.y, local.z});
}

Vector2 RectTransform::AnchoredPosition() const { return GetTransform().LocalPosition().XY(); }

// The inverse of SizeIn: with anchors 0 and 1 in a parent 400 wide, a width of 300 stores 300 -
// 400 = -100. The anchors stay, so the width changes again when the parent's does.
void RectTransform::SetWidth(float width) { sizeDelta.x = width - (anchorMax.x - anchorMin.x) * ParentSize().x; }

void RectTransform::SetHeight(float height) { sizeDelta.y = height - (anchorMax.y - anchorMin.y) * ParentSize().y; }

Vector2 RectTransform::SizeIn(Vector2 parentSize) const
{
    return Multiply(anchorMax - anchorMin, parentSize) + sizeDelta;
}

Vector2 RectTransform::ParentSize() const
{
    const GameObject* parent = Object().Parent();
    if (parent == nullptr) {
        // With a zero parent size the anchors add nothing, and the rect's size is sizeDelta alone.
        return {};
    }
    if (const Canvas* canvas = parent->GetComponent<Canvas>()) {
        return canvas->Size();
    }
    if (const RectTransform* rect = parent->GetComponent<RectTransform>()) {
        const Rect parentRect = rect->LocalRect();
        return {parentRect.width, parentRect.height};
    }
    return {};
}

Rect RectTransform::LocalRect() const
{
    // A canvas takes its size from the screen; its own anchors and sizeDelta play no part.
    if (const Canvas* canvas = GetComponent<Canvas>()) {
        return RectAround(pivot, canvas->Size());
    }
    return RectAround(pivot, SizeIn(ParentSize()));
}

std::optional<RectPlacement> RectTransform::ParentPlacement() const
{
    const GameObject* parent = Object().Parent();
    return parent != nullptr ? PlacementOf(*parent) : std::nullopt;
}

std::optional<RectPlacement> RectTransform::Placement() const
{
    if (const Canvas* canvas = GetComponent<Canvas>()) {
        return canvas->RootPlacement();
    }
    const auto parent = ParentPlacement();
    if (!parent) {
        return std::nullopt;
    }
    return PlacementIn(*parent);
}

RectPlacement RectTransform::PlacementIn(const RectPlacement& parent) const
{
    const Vector2 parentSize{parent.rect.width, parent.rect.height};
    // The anchor point is the pivot's share of the way between the anchors, in the parent's local
    // space. With anchors 0 and 1, pivot 0.5 and a parent spanning -200 to 200, it is -200 + 0.5 *
    // 400 = 0.
    const Vector2 anchorReference =
        parent.rect.Min() + Multiply(anchorMin + Multiply(anchorMax - anchorMin, pivot), parentSize);
    const Vector3 localScale = GetTransform().LocalScale();
    RectPlacement placement;
    placement.rect = RectAround(pivot, SizeIn(parentSize));
    // The anchored position is in the parent's units, so the parent's map scales it. The local
    // scale applies only to what lies inside this rect.
    placement.origin = parent.ToScreen(anchorReference + AnchoredPosition());
    placement.scale = Multiply(parent.scale, {localScale.x, localScale.y});
    return placement;
}

std::array<Vector2, 4> RectTransform::WorldCorners() const
{
    const auto placement = Placement();
    const Rect local = placement ? placement->rect : LocalRect();
    // With positive sizes and scales the order is bottom left, top left, top right, bottom right.
    // Without a placement the corners stay in local space.
    std::array<Vector2, 4> corners{local.Min(), Vector2{local.x, local.y + local.height}, local.Max(),
                                   Vector2{local.x + local.width, local.y}};
    if (placement) {
        for (auto& corner : corners) {
            corner = placement->ToScreen(corner);
        }
    }
    return corners;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const
{
    const auto placement = Placement();
    if (!placement) {
        return false;
    }
    const auto local = placement->ToLocal(screenPoint);
    if (!local) {
        return false;
    }
    // Written on success only; the caller's value is left as it was when false is returned.
    localPoint = *local;
    return true;
}

std::optional<Vector2> RectTransform::LocalPointToScreenPoint(Vector2 localPoint) const
{
    const auto placement = Placement();
    if (!placement) {
        return std::nullopt;
    }
    return placement->ToScreen(localPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    const auto placement = Placement();
    if (!placement) {
        return false;
    }
    const auto local = placement->ToLocal(screenPoint);
    return local && placement->rect.Contains(*local);
}

Vector3 RectTransform::Position() const
{
    const float z = GetTransform().LocalPosition().z;
    const auto placement = Placement();
    if (!placement) {
        // Falls back to the local position, matching what SetPosition writes when there is no
        // placement.
        const Vector2 anchored = AnchoredPosition();
        return {anchored.x, anchored.y, z};
    }
    return {placement->origin.x, placement->origin.y, z};
}

void RectTransform::SetPosition(Vector3 position)
{
    // A canvas's placement follows from the screen and its pivot, so there is no position to set.
    if (GetComponent<Canvas>() != nullptr) {
        return;
    }
    const auto current = Placement();
    const auto parent = ParentPlacement();
    if (!current || !parent) {
        GetTransform().SetLocalPosition(position);
        return;
    }
    // Both points are taken into the parent's space and only their difference is added, so the
    // anchors need not be undone. With a parent scale of 2, moving from 100 to 140 pixels adds 20
    // units. A parent scale of zero cannot be inverted, and the position then stays unchanged.
    const auto target = parent->ToLocal(position.XY());
    const auto now = parent->ToLocal(current->origin);
    if (!target || !now) {
        return;
    }
    const Vector2 anchored = AnchoredPosition() + (*target - *now);
    GetTransform().SetLocalPosition({anchored.x, anchored.y, position.z});
}

Canvas* RectTransform::GetCanvas() const { return Canvas::Of(Object()); }

}
