#pragma once

#include "engine/render/Sprite.h"
#include "game/core/Singleton.h"
#include "game/core/references/SpriteDictionaryItem.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Core {

// Sprites by key (the upgrade group ids), from a list set when the scene is built.
class SpriteDictionary : public Singleton<SpriteDictionary> {
public:
    std::vector<SpriteDictionaryItem> spriteList;

    // Null, with a warning, for a key that is not held.
    [[nodiscard]] Engine::SpriteRef GetSprite(const std::string& key) const;

protected:
    void Awake() override;

private:
    std::unordered_map<std::string, Engine::SpriteRef> _spriteDictionary;
};

}
