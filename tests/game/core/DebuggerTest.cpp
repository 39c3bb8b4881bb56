/*
 * Fixes the exact text the debugger produces: numbers wrapped in red, whole messages wrapped in
 * green, and colours written as six hexadecimal digits.
 */
#include "game/core/Debugger.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace {

struct ColorCase {
    const char* input;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the input in a failure instead of
// the raw bytes of the struct.
void PrintTo(const ColorCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class ColorNumbersTest : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorNumbersTest, WrapsEachNumberInRed)
{
    EXPECT_EQ(Core::Debugger::ColorNumbers(GetParam().input), GetParam().expected);
}

// A number has at most one fraction, so 1.2.3 splits into 1.2 and 3, and a point without digits
// after it stays outside. A minus counts only directly before a digit: in a-b-7 the first dash is
// plain text.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorNumbersTest,
    testing::Values(ColorCase{"hp -12.5 of 40", "hp <color=#FF0000>-12.5</color> of <color=#FF0000>40</color>"},
                    ColorCase{"1.2.3", "<color=#FF0000>1.2</color>.<color=#FF0000>3</color>"},
                    ColorCase{"no digits here", "no digits here"}, ColorCase{"", ""},
                    ColorCase{"5.", "<color=#FF0000>5</color>."},
                    ColorCase{"a-b-7", "a-b<color=#FF0000>-7</color>"}));

TEST(DebuggerLog, WritesTheGreenWrappedTextAsInformation)
{
    TestSupport::LogCapture log;
    Core::Debugger::Log("hp -12.5 of 40");
    Core::Debugger::Log("ready");
    const auto infos = log.Texts(Engine::LogLevel::Info);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0], "<color=#00FF00>hp <color=#FF0000>-12.5</color> of <color=#FF0000>40</color></color>");
    EXPECT_EQ(infos[1], "<color=#00FF00>ready</color>");
}

TEST(DebuggerHex, WritesRoundedClampedChannelsWithoutAlpha)
{
    EXPECT_EQ(Core::Debugger::ToHexRgb({0.0f, 1.0f, 0.0f, 0.5f}), "00FF00");
    // 0.5 * 255 is 127.5, which rounds to 128 or 80; 2 is clamped to FF and -1 to 00. In the next
    // line NaN becomes 00, and 0.1 gives 25.5, rounded to 26 or 1A.
    EXPECT_EQ(Core::Debugger::ToHexRgb({0.5f, 2.0f, -1.0f, 1.0f}), "80FF00");
    EXPECT_EQ(Core::Debugger::ToHexRgb({std::nanf(""), 0.1f, 1.0f, 1.0f}), "001AFF");
}

}
