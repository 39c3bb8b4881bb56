/*
 * Checks how TextMarkup::Parse splits a string into text, sprite and line break runs, comparing
 * whole run lists from a table of cases. Small builder functions keep the expected lists short,
 * and PrintTo lets GoogleTest show a run in readable form when a comparison fails.
 */
#include "engine/ui/TextMarkup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Engine {

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TextRun.
void PrintTo(const TextRun& run, std::ostream* out)
{
    // Indexed by the numeric value of the kind, so the order must match the enumerators of
    // TextRun::Kind and a new kind needs an entry here.
    static const char* const Kinds[] = {"text", "sprite", "break"};
    *out << Kinds[static_cast<int>(run.kind)] << " \"" << run.text << "\" " << run.spriteIndex;
    if (run.color) {
        *out << " (" << run.color->r << ", " << run.color->g << ", " << run.color->b << ", " << run.color->a << ")";
    }
}

}

namespace UiTests {
namespace {

using Engine::Color;
using Engine::TextRun;
using Kind = Engine::TextRun::Kind;

// Runs that are not sprites carry the index -1, and a missing colour means that no colour tag
// applies.
TextRun Plain(std::string text) { return {Kind::Text, std::move(text), std::nullopt, -1}; }
TextRun Coloured(std::string text, Color color) { return {Kind::Text, std::move(text), color, -1}; }
// A sprite run has no colour even inside a colour tag, as the SpriteInColour case expects.
TextRun SpriteRun(int index) { return {Kind::Sprite, {}, std::nullopt, index}; }
TextRun Break() { return {Kind::LineBreak, {}, std::nullopt, -1}; }

const Color Red{1.0f, 0.0f, 0.0f, 1.0f};
const Color Green{0.0f, 1.0f, 0.0f, 1.0f};

struct MarkupCase {
    std::string name;
    std::string markup;
    std::vector<TextRun> runs;
};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> { };

TEST_P(MarkupTest, ParsesIntoRuns) { EXPECT_EQ(Engine::TextMarkup::Parse(GetParam().markup), GetParam().runs); }

// Tags that cannot be read stay in the text as written, while a closing colour tag with nothing
// open vanishes but still splits the text: "a</color>b" gives two runs. An eight-digit colour ends
// in alpha, so hex 80 is 128 / 255.
const MarkupCase MarkupCases[] = {
    {"Plain", "LEVEL 4", {Plain("LEVEL 4")}},
    {"Empty", "", {}},
    {"ColourTag", "Gold: <color=#FF0000>120</color> left", {Plain("Gold: "), Coloured("120", Red), Plain(" left")}},
    {"LowerCaseHex", "<color=#00ff00>ok</color>", {Coloured("ok", Green)}},
    {"HexWithAlpha", "<color=#FF000080>x</color>", {Coloured("x", Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f})}},
    {"Nested",
     "<color=#FF0000>a<color=#00FF00>b</color>c</color>",
     {Coloured("a", Red), Coloured("b", Green), Coloured("c", Red)}},
    {"UnclosedRunsToTheEnd", "<color=#FF0000>a", {Coloured("a", Red)}},
    {"StrayCloseIsDropped", "a</color>b", {Plain("a"), Plain("b")}},
    {"MalformedColourStaysText", "<color=red>a</color>", {Plain("<color=red>a")}},
    {"UnknownTagStaysText", "<b>bold</b>", {Plain("<b>bold</b>")}},
    {"UnfinishedTagStaysText", "1 < 2 <sprite=0", {Plain("1 < 2 <sprite=0")}},
    {"Sprite", "<sprite=0>1.2K", {SpriteRun(0), Plain("1.2K")}},
    {"SpriteInColour", "<color=#FF0000><sprite=12> x</color>", {SpriteRun(12), Coloured(" x", Red)}},
    {"BadSpriteIndexStaysText", "<sprite=-1><sprite=a>", {Plain("<sprite=-1><sprite=a>")}},
    {"LineBreaks", "Earn More\n<sprite=0>40", {Plain("Earn More"), Break(), SpriteRun(0), Plain("40")}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MarkupTest, ::testing::ValuesIn(MarkupCases),
                         [](const ::testing::TestParamInfo<MarkupCase>& info) { return info.param.name; });

}
}
