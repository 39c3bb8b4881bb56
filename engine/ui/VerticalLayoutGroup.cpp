/*
 * Stacks children downwards and measures the height they need. Arrange and the public
 * PreferredHeight use the same child filter and the same sum, so the measured height matches the
 * stack that is placed. The two share functions turn the alignment into the part of the free space
 * that goes before the content.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

float HorizontalShare(VerticalLayoutGroup::ChildAlignment alignment)
{
    switch (alignment) {
    case VerticalLayoutGroup::ChildAlignment::UpperCenter:
    case VerticalLayoutGroup::ChildAlignment::MiddleCenter:
    case VerticalLayoutGroup::ChildAlignment::LowerCenter:
        return 0.5f;
    case VerticalLayoutGroup::ChildAlignment::UpperRight:
    case VerticalLayoutGroup::ChildAlignment::MiddleRight:
    case VerticalLayoutGroup::ChildAlignment::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

float VerticalShare(VerticalLayoutGroup::ChildAlignment alignment)
{
    switch (alignment) {
    case VerticalLayoutGroup::ChildAlignment::MiddleLeft:
    case VerticalLayoutGroup::ChildAlignment::MiddleCenter:
    case VerticalLayoutGroup::ChildAlignment::MiddleRight:
        return 0.5f;
    case VerticalLayoutGroup::ChildAlignment::LowerLeft:
    case VerticalLayoutGroup::ChildAlignment::LowerCenter:
    case VerticalLayoutGroup::ChildAlignment::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

}

std::vector<RectTransform*> VerticalLayoutGroup::LaidOutChildren(const GameObject& parent)
{
    std::vector<RectTransform*> children;
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyRequested()) {
            continue;
        }
        if (auto* rect = child->GetComponent<RectTransform>()) {
            children.push_back(rect);
        }
    }
    return children;
}

float VerticalLayoutGroup::PreferredHeight() const { return PreferredHeight(LaidOutChildren(Object())); }

float VerticalLayoutGroup::PreferredHeight(const std::vector<RectTransform*>& children) const
{
    float height = padding.top + padding.bottom;
    for (const RectTransform* child : children) {
        height += child->LocalRect().height;
    }
    // There is one gap fewer than children, and the check keeps the unsigned size from wrapping at
    // zero. Heights 30 and 50 with spacing 10 and padding 5 above and below give 100.
    if (children.size() > 1) {
        height += spacing * static_cast<float>(children.size() - 1);
    }
    return height;
}

void VerticalLayoutGroup::Arrange()
{
    const RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const auto children = LaidOutChildren(Object());
    const Rect area = own->LocalRect();
    const float innerWidth = area.width - padding.left - padding.right;
    const float innerHeight = area.height - padding.top - padding.bottom;
    const float contentHeight = PreferredHeight(children) - padding.top - padding.bottom;
    const float xShare = HorizontalShare(childAlignment);
    // Y grows upwards, so this is the first child's top edge. With area y -100, height 200, no
    // padding and content 100, a middle alignment gives 100 - 100 * 0.5 = 50. Content taller than
    // the inside makes the difference negative, so middle overflows at both ends and lower at the
    // top.
    float top = area.y + area.height - padding.top - (innerHeight - contentHeight) * VerticalShare(childAlignment);
    for (RectTransform* child : children) {
        // The size is read before the anchors change and written back as sizeDelta, since with
        // both anchors at one point sizeDelta is the whole size.
        const Rect size = child->LocalRect();
        const float left = area.x + padding.left + (innerWidth - size.width) * xShare;
        child->SetAnchors(own->pivot, own->pivot);
        child->sizeDelta = {size.width, size.height};
        // The position is that of the child's pivot, not its corner: top 50, height 40 and pivot y
        // 0.5 give 30.
        child->SetAnchoredPosition({left + child->pivot.x * size.width, top - (1.0f - child->pivot.y) * size.height});
        top -= size.height + spacing;
    }
}

}
