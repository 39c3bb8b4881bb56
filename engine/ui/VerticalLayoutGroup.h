#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Engine {

class GameObject;
class RectTransform;

// Stacks the active children that have a rect transform from the top down, each at its own size,
// inside the padding. Children are anchored at this rectangle's pivot, so their transform positions
// agree with their rectangles. The interface pass arranges every frame; Arrange does it at once.
class VerticalLayoutGroup : public Component {
public:
    enum class ChildAlignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    float spacing = 0.0f;
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    void Arrange();
    // The height the children need: theirs, the spacing between them and the padding.
    [[nodiscard]] float PreferredHeight() const;

    // The children a layout places: active, not being destroyed, with a rect transform.
    [[nodiscard]] static std::vector<RectTransform*> LaidOutChildren(const GameObject& parent);

private:
    [[nodiscard]] float PreferredHeight(const std::vector<RectTransform*>& children) const;
};

}
