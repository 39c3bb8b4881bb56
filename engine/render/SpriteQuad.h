#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace Engine {

// One sprite drawn as part of a batch: a region of the sprite's texture into a destination rectangle (top-left
// origin), mirrored within it, turned by degrees (counter-clockwise) about its centre and tinted. The sprite is
// not copied: it must outlive the drawing of its frame.
struct SpriteQuad {
    const Sprite* sprite = nullptr;
    Rect region;
    Rect destination;
    float rotationDegrees = 0.0f;
    Color tint;
    bool flipX = false;
    bool flipY = false;
};

}
