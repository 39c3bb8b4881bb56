#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Texture;
class TextSpriteAsset;

// A label as last laid out: its words and inline sprites placed on lines, each with what it draws. The label
// keeps it while its text, style, size and device stay the same, so that a frame only places and draws it.
struct LaidOutText {
    // What the layout was made for.
    struct Key {
        std::uint64_t deviceId = 0;
        std::uint64_t textVersion = 0;
        float canvasScale = 0.0f;
        float fontSize = 0.0f;
        bool bold = false;
        std::uint32_t rgb = 0;
        // Negative without wrapping, when the width does not matter.
        float wrapWidth = -1.0f;
        const TextSpriteAsset* sprites = nullptr;
        bool operator==(const Key&) const = default;
    };
    // A word's texture or an inline sprite, placed from its line's start and top (canvas units).
    struct Piece {
        Sprite sprite;
        SpriteRef inlineSprite;
        std::size_t line = 0;
        float x = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        float alpha = 1.0f;
    };

    bool valid = false;
    Key key;
    float lineHeight = 0.0f;
    // The space that measured the font, kept with the words so that the cache keeps it too.
    std::shared_ptr<Texture> space;
    std::vector<float> lineWidths;
    std::vector<Piece> pieces;

    void Clear()
    {
        valid = false;
        space.reset();
        lineWidths.clear();
        pieces.clear();
    }
};

}
