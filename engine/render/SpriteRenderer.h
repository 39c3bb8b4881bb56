#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws a sprite at its object's position, turned and scaled with the object, the pivot on the position.
class SpriteRenderer : public Renderer, public ColorTarget {
public:
    enum class DrawMode { Simple, Tiled };

    [[nodiscard]] const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }
    [[nodiscard]] Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    bool flipX = false;
    bool flipY = false;
    // Tiled repeats the sprite at its own size over `size` world units (before the object's scale).
    DrawMode drawMode = DrawMode::Simple;
    Vector2 size{1.0f, 1.0f};

    // The drawn size in world units, the object's scale included (zero without a sprite).
    [[nodiscard]] Vector2 WorldSize() const;

    void Render(const WorldView& view, RenderDevice& device) const override;

private:
    void RenderTiled(const WorldView& view, RenderDevice& device) const;

    SpriteRef _sprite;
    Color _color = Color::White();
};

}
