/*
 * Sets a rect's height to the preferred height of its vertical layout group or, without a group,
 * to the summed heights of its laid-out children.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

float ContentSizeFitter::PreferredHeight() const
{
    if (const auto* group = GetComponent<VerticalLayoutGroup>()) {
        return group->PreferredHeight();
    }
    float height = 0.0f;
    for (const RectTransform* child : VerticalLayoutGroup::LaidOutChildren(Object())) {
        height += child->LocalRect().height;
    }
    return height;
}

void ContentSizeFitter::Fit()
{
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr || verticalFit != FitMode::PreferredSize) {
        return;
    }
    // SetHeight allows for stretched anchors, so the rect ends up at this height whatever they
    // add.
    rect->SetHeight(PreferredHeight());
}

}
