/*
 * Copies spriteList into a map in Awake and answers lookups from that map, so later changes to the
 * list do not show.
 */
#include "game/core/references/SpriteDictionary.h"

#include "engine/log/Log.h"

namespace Core {

void SpriteDictionary::Awake()
{
    for (const SpriteDictionaryItem& item : spriteList) {
        // Skipping empty sprites means a found key never yields null. For a repeated key the last
        // entry wins.
        if (!item.key.empty() && item.value) {
            _spriteDictionary.insert_or_assign(item.key, item.value);
        }
    }
}

Engine::SpriteRef SpriteDictionary::GetSprite(const std::string& key) const
{
    const auto found = _spriteDictionary.find(key);
    if (found == _spriteDictionary.end()) {
        Engine::Log::Warning("Sprite with key '" + key + "' not found.");
        return nullptr;
    }
    return found->second;
}

}
