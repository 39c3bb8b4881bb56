/*
 * Turns the live canvases into a sorted list and each canvas into a flat list of nodes. Collect
 * places the root, then CollectChildren descends depth first, handing each child its parent's
 * placement, opacity, pointer flags and clip. Because a node is appended before its children, list
 * order is drawing order.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace Engine {
namespace {

void Inherit(UiNode& node)
{
    node.object->ForEachComponent<CanvasGroup>([&node](const CanvasGroup& group) {
        if (!group.IsActiveAndEnabled()) {
            return;
        }
        node.alpha *= group.alpha;
        node.blocksRaycasts = node.blocksRaycasts && group.blocksRaycasts;
        node.interactable = node.interactable && group.interactable;
    });
}

// The result applies to the node's children; a scroll view itself keeps the clip it inherited.
// Viewports without overlap give an empty rectangle rather than nothing, because no clip would
// mean that everything shows.
std::optional<Rect> ClipBelow(const UiNode& node)
{
    const ScrollView* scroll = node.object->GetComponent<ScrollView>();
    if (scroll == nullptr || !scroll->IsActiveAndEnabled()) {
        return node.clip;
    }
    const auto viewport = scroll->ViewportScreenRect();
    if (!viewport) {
        return node.clip;
    }
    if (!node.clip) {
        return viewport;
    }
    // Nested viewports that do not overlap clip everything away.
    return UiTree::Intersect(*node.clip, *viewport).value_or(Rect{viewport->x, viewport->y, 0.0f, 0.0f});
}

void CollectChildren(const UiNode& parent, std::vector<UiNode>& nodes)
{
    const std::optional<Rect> clip = ClipBelow(parent);
    for (const auto& child : parent.object->Children()) {
        // A child with a canvas of its own is left out with its whole subtree, which belongs to
        // that canvas's Collect.
        if (!child->ActiveSelf() || child->IsDestroyed() || child->GetComponent<Canvas>() != nullptr) {
            continue;
        }
        const RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        UiNode node;
        node.object = child.get();
        node.placement = rect->PlacementIn(parent.placement);
        node.alpha = parent.alpha;
        node.blocksRaycasts = parent.blocksRaycasts;
        node.interactable = parent.interactable;
        node.clip = clip;
        Inherit(node);
        nodes.push_back(node);
        // The recursion gets the local node, not a reference into the list, which would dangle as
        // soon as a push_back reallocates the storage.
        CollectChildren(node, nodes);
    }
}

}

std::vector<Canvas*> UiTree::Canvases()
{
    std::vector<Canvas*> canvases;
    Canvases(canvases);
    return canvases;
}

void UiTree::Canvases(std::vector<Canvas*>& canvases)
{
    canvases.clear();
    if (!Runtime::HasCurrent()) {
        return;
    }
    LiveList<Canvas>::Of(Runtime::Current())->ForEach([&canvases](Canvas& canvas) { canvases.push_back(&canvas); });
    // The creation sequence breaks ties, so the in-place sort keeps the older first without a stable sort's buffer.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->CreationSequence() < b->CreationSequence();
    });
}

std::vector<UiNode> UiTree::Collect(Canvas& canvas)
{
    std::vector<UiNode> nodes;
    Collect(canvas, nodes);
    return nodes;
}

void UiTree::Collect(Canvas& canvas, std::vector<UiNode>& nodes)
{
    nodes.clear();
    canvas.SyncTransform();
    // Without a placement the list stays empty, as it was cleared above, so nothing of an earlier
    // canvas remains.
    const auto placement = canvas.RootPlacement();
    if (!placement) {
        return;
    }
    UiNode root;
    root.object = &canvas.Object();
    root.placement = *placement;
    Inherit(root);
    nodes.push_back(root);
    CollectChildren(root, nodes);
}

std::optional<Rect> UiTree::Intersect(const Rect& a, const Rect& b)
{
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only touch do not overlap: x from 0 to 10 and from 10 to 20 give left 10 and
    // right 10, so nothing is returned.
    if (right <= left || top <= bottom) {
        return std::nullopt;
    }
    return Rect{left, bottom, right - left, top - bottom};
}

}
