#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ColorTarget.h"

namespace Engine {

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
