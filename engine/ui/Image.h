#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite (or a plain coloured rectangle when there is none) filling its rect.
class Image : public Graphic {
public:
    [[nodiscard]] const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }

    // Fits the sprite inside the rect with its own proportions, placed by the rect's pivot.
    bool preserveAspect = false;
    // The share of the rect (and of the sprite) shown, from the left edge; 0 to 1.
    float fillAmount = 1.0f;

private:
    SpriteRef _sprite;
};

}
