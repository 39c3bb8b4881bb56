/*
 * Looks up label sprites by index with a bounds check, and fetches the current runtime's shared
 * list, null without a runtime.
 */
#include "engine/ui/TextSpriteAsset.h"

#include "engine/core/Runtime.h"

namespace Engine {

SpriteRef TextSpriteAsset::Get(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) {
        return nullptr;
    }
    return sprites[static_cast<std::size_t>(index)];
}

const TextSpriteAsset* TextSpriteAsset::Shared()
{
    return Runtime::HasCurrent() ? Runtime::Current().GetService<TextSpriteAsset>() : nullptr;
}

}
