#pragma once

#include "engine/ui/TextMarkup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A word in one colour or an inline sprite, placed on its line (x from the line's start).
struct TextPiece {
    TextRun::Kind kind = TextRun::Kind::Text;
    std::string text;
    std::optional<Color> color;
    int spriteIndex = -1;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
};

// Breaks parsed runs into lines. Lines wrap at spaces only: a word, or words and sprites written
// without a space between them, stays whole on a line of its own when it is wider than the limit.
// Spaces at the end of a wrapped line take no room, nor at the start of the line after it.
class TextLayout {
public:
    struct Metrics {
        std::function<float(const std::string& word, const std::optional<Color>& color)> textWidth;
        std::function<float(int spriteIndex)> spriteWidth;
        float spaceWidth = 0.0f;
    };

    [[nodiscard]] static std::vector<TextLine> Arrange(const std::vector<TextRun>& runs, const Metrics& metrics,
                                                       std::optional<float> maxWidth);
};

}
