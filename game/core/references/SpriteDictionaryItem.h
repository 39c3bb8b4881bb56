/*
 * Couples a lookup key with the sprite reference listed under it.
 */
#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace Core {

struct SpriteDictionaryItem {
    std::string key;
    Engine::SpriteRef value;
};

}
