#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A piece of a label: text in one colour, an inline sprite or a line break.
struct TextRun {
    enum class Kind { Text, Sprite, LineBreak };

    Kind kind = Kind::Text;
    std::string text;
    // The tag's colour; nothing for the label's own colour.
    std::optional<Color> color;
    int spriteIndex = -1;

    bool operator==(const TextRun&) const = default;
};

// The tags a label understands: "<color=#RRGGBB>" (or #RRGGBBAA) up to "</color>", nestable, and
// "<sprite=N>". A closing tag with nothing open is dropped; anything else that looks like a tag, a
// malformed one included, stays as written.
class TextMarkup {
public:
    [[nodiscard]] static std::vector<TextRun> Parse(std::string_view markup);
    [[nodiscard]] static std::optional<Color> ParseHexColor(std::string_view hex);
};

}
