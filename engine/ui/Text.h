#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LaidOutText.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/TextSpriteAsset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label. Supports "<color=#RRGGBB>...</color>" tags and inline sprites "<sprite=N>", drawn at
// the line height from the label's own sprite asset or, without one, the shared asset. Words wrap at the
// rect's width when wrap is set; lines break at "\n" in any case.
class Text : public Graphic {
public:
    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    [[nodiscard]] const std::vector<TextRun>& Runs() const { return _runs; }

    float fontSize = 64.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    bool bold = false;
    std::shared_ptr<const TextSpriteAsset> spriteAsset;

    // The asset "<sprite=N>" reads: the label's own, else the shared one (nothing without either).
    [[nodiscard]] const TextSpriteAsset* Sprites() const;
    // Reports a sprite index that no asset holds, once per text.
    void ReportMissingSprite(int index);

protected:
    // A label that is not drawn lets go of its layout and so of its textures.
    void OnDisable() override { _laidOut.Clear(); }

private:
    friend class TextRenderer;

    std::string _text;
    // Rises whenever the text changes.
    std::uint64_t _textVersion = 0;
    LaidOutText _laidOut;
    std::vector<TextRun> _runs;
    bool _missingSpriteReported = false;
};

}
