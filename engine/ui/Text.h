#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label. Supports "<color=#RRGGBB>...</color>" tags and inline sprites "<sprite=N>".
class Text : public Graphic {
public:
    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    float fontSize = 64.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    bool bold = false;

private:
    std::string _text;
};

}
