#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

namespace Engine {

class Texture;

// A region of a texture with a pivot; the unit of everything drawn. The region is in texture pixels
// from the texture's top-left corner; the pivot is a fraction of the region from its bottom-left corner.
// A sprite without a texture draws as a plain rectangle of its tint.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect region;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}
