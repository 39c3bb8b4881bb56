/*
 * Parses a label's text into runs when it changes, and raises the version by which the renderer
 * notices that its layout is stale.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Engine {

void Text::SetText(std::string text)
{
    // Setting the same text again keeps the layout and its textures.
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    _runs = TextMarkup::Parse(_text);
    ++_textVersion;
    _missingSpriteReported = false;
}

const TextSpriteAsset* Text::Sprites() const { return spriteAsset ? spriteAsset.get() : TextSpriteAsset::Shared(); }

void Text::ReportMissingSprite(int index)
{
    if (_missingSpriteReported) {
        return;
    }
    _missingSpriteReported = true;
    Log::Error("Text \"" + Object().Name() + "\": no sprite " + std::to_string(index) + " for \"" + _text +
               "\"; it is left out");
}

}
