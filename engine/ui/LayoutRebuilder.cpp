/*
 * Walks each canvas's tree depth first and applies the enabled size fitters and vertical layout
 * groups it meets. An inactive object ends the walk there, so nothing below it is resized or
 * arranged.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

void LayoutRebuilder::Rebuild(GameObject& root)
{
    if (!root.ActiveInHierarchy()) {
        return;
    }
    // Fitting and arranging change sizes and positions only, so the children need no copy.
    for (const auto& child : root.Children()) {
        Rebuild(*child);
    }
    // The object's own fitter runs before its group, so that Arrange already finds the fitted
    // height.
    if (auto* fitter = root.GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->IsActiveAndEnabled()) {
        fitter->Fit();
    }
    if (auto* group = root.GetComponent<VerticalLayoutGroup>(); group != nullptr && group->IsActiveAndEnabled()) {
        group->Arrange();
    }
}

void LayoutRebuilder::RebuildAll()
{
    for (Canvas* canvas : UiTree::Canvases()) {
        Rebuild(canvas->Object());
    }
}

}
