#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Sizes its rect to what its content needs, keeping the pivot in place. The vertical preferred size is
// the vertical layout group's on the same object (children, spacing and padding); without a group,
// the children's heights stacked. The interface pass fits every frame; Fit does it at once.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode verticalFit = FitMode::PreferredSize;

    void Fit();
    [[nodiscard]] float PreferredHeight() const;
};

}
