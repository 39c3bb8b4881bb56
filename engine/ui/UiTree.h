#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/RectPlacement.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class GameObject;

// An active element of an interface tree with what it inherits from above: the opacity and pointer
// blocking of canvas groups and the clipping of scroll viewports (screen pixels, origin bottom-left).
struct UiNode {
    GameObject* object = nullptr;
    RectPlacement placement;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rect> clip;
};

// The interface as drawn: canvases in drawing order, each with its elements in drawing order
// (parents before children, earlier siblings first). Objects without a rect transform are left out
// with everything below them.
class UiTree {
public:
    [[nodiscard]] static std::vector<Canvas*> Canvases();
    // The same into a list the caller keeps.
    static void Canvases(std::vector<Canvas*>& canvases);
    [[nodiscard]] static std::vector<UiNode> Collect(Canvas& canvas);
    // The same into a list the caller keeps, so that a pass each frame reuses its storage.
    static void Collect(Canvas& canvas, std::vector<UiNode>& nodes);
    // Where two screen rectangles overlap; nothing when they do not.
    [[nodiscard]] static std::optional<Rect> Intersect(const Rect& a, const Rect& b);
};

}
