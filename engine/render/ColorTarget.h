#pragma once

#include "engine/math/Color.h"

namespace Engine {

// Anything drawn with a colour; tweens fade and colour it through this interface.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    [[nodiscard]] virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}
