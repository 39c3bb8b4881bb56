#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite (or a plain coloured rectangle when there is none) filling its rect.
class Image : public Graphic {
public:
    [[nodiscard]] const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }

    bool preserveAspect = false;

private:
    SpriteRef _sprite;
};

}
