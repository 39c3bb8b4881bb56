/*
 * Adds a sprite dictionary to the shared references object and fills it with pairs of a text key
 * and a sprite. The pictures are the ones the setup and skill buttons use, apart from the hero's,
 * which has no such button.
 */
#include "content/scenes/main/MainSceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/references/SpriteDictionary.h"

namespace Content::MainScene {

// The whole list is assigned at once, so a new upgrade group needs its row here; the keys must be
// spelled as the code that looks them up spells them.
void BuildSpriteDictionary(Engine::GameObject& references)
{
    // The upgrade cards' pictures, by upgrade group.
    references.AddComponent<Core::SpriteDictionary>().spriteList = {
        {"hero", Engine::SpriteLibrary::Get("units/hero")},
        {"pawn", Engine::SpriteLibrary::Get("units/pawn_blue")},
        {"archer", Engine::SpriteLibrary::Get("units/archer_blue")},
        {"catapult", Engine::SpriteLibrary::Get("units/catapult_blue")},
        {"grenade", Engine::SpriteLibrary::Get("ui/skill_grenade")},
        {"fireVolley", Engine::SpriteLibrary::Get("ui/skill_fire_volley")},
        {"catapultVolley", Engine::SpriteLibrary::Get("ui/skill_catapult_volley")},
    };
}

}
