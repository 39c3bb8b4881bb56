#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A bar in the world, as for health: a background and, over it, a fill growing from the bar's left end,
// both tinted and faded together by an opacity. It is centred on its object and drawn with the object's
// world rotation and scale, so a bar on a child object turns with its parent.
class BarRenderer : public Renderer {
public:
    // World units before the object's scale.
    [[nodiscard]] Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    [[nodiscard]] Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    [[nodiscard]] Color FillColor() const { return _fillColor; }
    void SetFillColor(Color color) { _fillColor = color; }
    // From 0 (nothing drawn) to 1; values outside are clamped.
    [[nodiscard]] float Opacity() const { return _opacity; }
    void SetOpacity(float opacity);
    // The filled share from 0 to 1; values outside are clamped, and one that is not a number empties the bar.
    [[nodiscard]] float Fill() const { return _fill; }
    void SetFill(float fill);

    void Render(const WorldView& view, RenderDevice& device) const override;

private:
    Vector2 _size{1.0f, 0.15f};
    Color _backgroundColor{0.0f, 0.0f, 0.0f, 0.6f};
    Color _fillColor = Color::White();
    float _opacity = 1.0f;
    float _fill = 1.0f;
    // Without a texture a sprite draws as a plain rectangle of its tint.
    Sprite _plain;
};

}
