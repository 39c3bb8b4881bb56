#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

// Anything drawn with a colour; tweens fade and colour it through this interface.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    [[nodiscard]] virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

// A visible interface element with a colour that can receive pointer hits. It lays itself out by
// the object's rect transform, which it adds when the object has none.
class Graphic : public Component, public ColorTarget {
public:
    [[nodiscard]] Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    // Whether pointer hits stop at this element.
    bool raycastTarget = true;

protected:
    void Awake() override;

    Color _color = Color::White();
};

}
