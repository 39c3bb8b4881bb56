#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Opacity and pointer blocking for an element and everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}
