#pragma once

#include "engine/render/Sprite.h"

#include <vector>

namespace Engine {

// The sprites that labels show for "<sprite=N>", by index. Labels without a list of their own use the
// one set as the runtime's service (`runtime.SetService<TextSpriteAsset>(...)`).
class TextSpriteAsset {
public:
    std::vector<SpriteRef> sprites;

    // Nothing for an index outside the list.
    [[nodiscard]] SpriteRef Get(int index) const;
    [[nodiscard]] static const TextSpriteAsset* Shared();
};

}
