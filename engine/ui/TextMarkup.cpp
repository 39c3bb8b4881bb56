/*
 * Splits a label's markup into runs in one pass from left to right. Ordinary characters gather in
 * _pending, and Flush turns them into a text run in the colour on top of the stack before anything
 * changes that colour or adds another run. A tag is either consumed whole or refused with 0, in
 * which case its first character becomes text. Tag reads colour values through ParseHexColor,
 * which also works on its own.
 */
#include "engine/ui/TextMarkup.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr std::string_view ColorOpen = "<color=";
constexpr std::string_view ColorClose = "</color>";
constexpr std::string_view SpriteOpen = "<sprite=";
// Six digits reach at most 999999, which fits an int, so the conversion cannot overflow.
constexpr std::size_t MaxSpriteDigits = 6;

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

std::optional<int> SpriteIndex(std::string_view digits)
{
    if (digits.empty() || digits.size() > MaxSpriteDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// One parser serves one text, since Run moves the runs out. A colour left open lasts to the end of
// the text.
class Parser {
public:
    std::vector<TextRun> Run(std::string_view markup)
    {
        std::size_t i = 0;
        while (i < markup.size()) {
            const std::string_view rest = markup.substr(i);
            if (rest.front() == '\n') {
                Flush();
                _runs.push_back(
                    {.kind = TextRun::Kind::LineBreak, .text = {}, .color = std::nullopt, .spriteIndex = -1});
                ++i;
                continue;
            }
            if (rest.front() == '<') {
                // A refused tag advances by a single character, so a valid tag further on is still
                // found.
                if (const std::size_t used = Tag(rest); used > 0) {
                    i += used;
                    continue;
                }
            }
            _pending.push_back(rest.front());
            ++i;
        }
        Flush();
        return std::move(_runs);
    }

private:
    // The length of the tag at the start of the text when it is one this parser knows, else 0.
    std::size_t Tag(std::string_view text)
    {
        // Closing a nested colour brings back the one around it: green inside red gives red,
        // green, then red again.
        if (text.starts_with(ColorClose)) {
            Flush();
            if (!_colors.empty()) {
                _colors.pop_back();
            }
            return ColorClose.size();
        }
        const std::size_t close = text.find('>');
        if (close == std::string_view::npos) {
            return 0;
        }
        if (text.starts_with(ColorOpen)) {
            const std::string_view value = text.substr(ColorOpen.size(), close - ColorOpen.size());
            const auto color = TextMarkup::ParseHexColor(value);
            if (!color) {
                return 0;
            }
            // The text gathered so far belongs to the outer colour, so it must go out before the
            // new one is pushed.
            Flush();
            _colors.push_back(*color);
            return close + 1;
        }
        if (text.starts_with(SpriteOpen)) {
            const auto index = SpriteIndex(text.substr(SpriteOpen.size(), close - SpriteOpen.size()));
            if (!index) {
                return 0;
            }
            Flush();
            _runs.push_back({.kind = TextRun::Kind::Sprite, .text = {}, .color = std::nullopt, .spriteIndex = *index});
            return close + 1;
        }
        return 0;
    }

    void Flush()
    {
        if (_pending.empty()) {
            return;
        }
        std::optional<Color> color;
        if (!_colors.empty()) {
            color = _colors.back();
        }
        _runs.push_back({.kind = TextRun::Kind::Text, .text = std::move(_pending), .color = color, .spriteIndex = -1});
        // A moved-from string has no guaranteed content, so it is emptied before more text
        // gathers.
        _pending.clear();
    }

    std::vector<TextRun> _runs;
    std::vector<Color> _colors;
    std::string _pending;
};

}

std::vector<TextRun> TextMarkup::Parse(std::string_view markup) { return Parser().Run(markup); }

// The channel count follows from the length: seven characters give three and leave alpha at 1,
// nine give four. For example, #FF8000 becomes 1, 128 / 255 or about 0.502, and 0.
std::optional<Color> TextMarkup::ParseHexColor(std::string_view hex)
{
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t channel = 0; channel * 2 + 1 < hex.size(); ++channel) {
        const auto high = HexDigit(hex[1 + channel * 2]);
        const auto low = HexDigit(hex[2 + channel * 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        channels[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}
