/*
 * Feeds markup strings through TextMarkup::Parse and TextLayout::Arrange with made-up metrics and
 * compares the resulting lines with expected strings. Describe flattens the pieces of a line into
 * words and x positions, so a failing case prints readable text. The cases sit in one table that
 * drives a single parameterised test, and neither a font nor a render device takes part.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace UiTests {
namespace {

// Each character 10 wide, a space 5, every sprite 20.
Engine::TextLayout::Metrics FixedMetrics()
{
    Engine::TextLayout::Metrics metrics;
    metrics.textWidth = [](const std::string& word, const std::optional<Engine::Color>&) {
        return 10.0f * static_cast<float>(word.size());
    };
    metrics.spriteWidth = [](int) { return 20.0f; };
    metrics.spaceWidth = 5.0f;
    return metrics;
}

// Each line as its pieces, "word@x" or "#index@x", separated by spaces.
std::vector<std::string> Describe(const std::vector<Engine::TextLine>& lines)
{
    std::vector<std::string> described;
    for (const auto& line : lines) {
        std::ostringstream out;
        for (const auto& piece : line.pieces) {
            // The stream position is 0 until a piece has been written, so the separator goes only
            // between pieces and a line without pieces becomes an empty string.
            if (out.tellp() > 0) {
                out << ' ';
            }
            if (piece.kind == Engine::TextRun::Kind::Sprite) {
                out << '#' << piece.spriteIndex;
            } else {
                out << piece.text;
            }
            out << '@' << piece.x;
        }
        described.push_back(out.str());
    }
    return described;
}

struct LayoutCase {
    std::string name;
    std::string markup;
    std::optional<float> maxWidth;
    std::vector<std::string> lines;
};

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(TextLayoutTest, BreaksLinesAtSpaces)
{
    const auto lines =
        Engine::TextLayout::Arrange(Engine::TextMarkup::Parse(GetParam().markup), FixedMetrics(), GetParam().maxWidth);
    EXPECT_EQ(Describe(lines), GetParam().lines);
}

// With a limit of 50, "aa" spans 0 to 20 and "bb" 25 to 45; "cc" would span 50 to 70 and wraps. A
// sprite and the word touching it count as one: 20 + 30 = 50 just fits on a line.
const LayoutCase LayoutCases[] = {
    {"Fits", "aa bb", 50.0f, {"aa@0 bb@25"}},
    {"WrapsTheWordThatOverflows", "aa bb cc", 50.0f, {"aa@0 bb@25", "cc@0"}},
    {"LongWordStaysWhole", "abcdefgh ij", 50.0f, {"abcdefgh@0", "ij@0"}},
    {"SpacesAtAWrapTakeNoRoom", "aa   bb", 50.0f, {"aa@0", "bb@0"}},
    {"SpriteAndWordWithoutSpaceStayTogether", "a <sprite=0>bcd", 50.0f, {"a@0", "#0@0 bcd@20"}},
    {"ColourChangeInsideAWordDoesNotBreakIt", "aa b<color=#FF0000>cd</color>", 50.0f, {"aa@0", "b@0 cd@10"}},
    {"LeadingSpacesOfALineStay", "  aa", 50.0f, {"aa@10"}},
    {"LineBreaksKeepEmptyLines", "aa\n\nbb", 50.0f, {"aa@0", "", "bb@0"}},
    {"WithoutLimitNothingWraps", "aa bb cc dd", std::nullopt, {"aa@0 bb@25 cc@50 dd@75"}},
};

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutTest, ::testing::ValuesIn(LayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

}
}
