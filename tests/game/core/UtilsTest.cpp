/*
 * Checks how money amounts become short text and are read back, how doubles turn into 64-bit
 * integers, and how much area an orthographic camera covers. The first three groups are table
 * tests: a struct pairs one input with its expected result, a PrintTo overload names the row in
 * gtest's output, and a single TEST_P body runs for each row of the suites built on it. A round
 * trip then ties formatter and parser together. The camera tests run inside a live engine runtime
 * and change the screen size, which their fixture puts back afterwards.
 */
#include "game/core/Utils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Both ends of the range serve as inputs for the formatter and as the results at which parsing and
// conversion saturate.
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

struct FormatCase {
    std::int64_t value;
    const char* expected;
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the same namespace
// as the struct; without it a failing row would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value; }

class FormatCurrencyTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatCurrencyTest, ShowsTheAmountWithItsSuffix)
{
    EXPECT_EQ(Core::Utils::FormatCurrency(GetParam().value), GetParam().expected) << "value " << GetParam().value;
}

// Amounts below 1000 carry no suffix, and the negatives here keep their full digits however large
// they are. Int64Min is the row where negating the value first would overflow, because its
// magnitude is one more than Int64Max.
INSTANTIATE_TEST_SUITE_P(PlainNumbers, FormatCurrencyTest,
                         testing::Values(FormatCase{0, "0"}, FormatCase{999, "999"}, FormatCase{-5, "-5"},
                                         FormatCase{-1000, "-1000"}, FormatCase{-1'500'000, "-1500000"},
                                         FormatCase{Int64Min, "-9223372036854775808"}));

// At most two decimals are shown and trailing zeros are dropped: 12345678 is 12.345678 million and
// becomes 12.35M, while 1500 becomes 1.5K. 1005 is 1.005 thousand, which a double can only hold
// slightly below the halfway point, and the expected text is 1K rather than 1.01K.
INSTANTIATE_TEST_SUITE_P(Decimals, FormatCurrencyTest,
                         testing::Values(FormatCase{1000, "1K"}, FormatCase{1234, "1.23K"}, FormatCase{1500, "1.5K"},
                                         FormatCase{1005, "1K"}, FormatCase{12'345'678, "12.35M"},
                                         FormatCase{1'500'000, "1.5M"}, FormatCase{Int64Max, "9.22Qi"}));

// Each suffix starts at its own power of a thousand, and a value that rounds to 1000 of one suffix
// is shown as 1 of the next.
INSTANTIATE_TEST_SUITE_P(SuffixBoundaries, FormatCurrencyTest,
                         testing::Values(FormatCase{999'990, "999.99K"}, FormatCase{999'999, "1M"},
                                         FormatCase{1'000'000, "1M"}, FormatCase{999'990'000, "999.99M"},
                                         FormatCase{999'999'999, "1B"}, FormatCase{1'000'000'000, "1B"},
                                         FormatCase{999'999'999'999, "1T"}, FormatCase{2'000'000'000'000, "2T"},
                                         FormatCase{999'999'999'999'999, "1Q"},
                                         FormatCase{1'000'000'000'000'000, "1Q"},
                                         FormatCase{999'999'999'999'999'999, "1Qi"},
                                         FormatCase{1'000'000'000'000'000'000, "1Qi"}));

struct ParseCase {
    const char* text;
    std::int64_t expected;
};

// The quotes keep the empty text visible in the output.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseFormattedCurrencyTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseFormattedCurrencyTest, ReadsTheAmountBack)
{
    EXPECT_EQ(Core::Utils::ParseFormattedCurrency(GetParam().text), GetParam().expected) << "text \"" << GetParam().text << "\"";
}

// Q stands for 10^15 and Qi for 10^18, so the suffix has to be matched as a whole: stopping at the
// first letter would read 1Qi a thousand times too small.
INSTANTIATE_TEST_SUITE_P(Suffixes, ParseFormattedCurrencyTest,
                         testing::Values(ParseCase{"12", 12}, ParseCase{"999", 999}, ParseCase{"1.5K", 1500},
                                         ParseCase{"1.5M", 1'500'000}, ParseCase{"1B", 1'000'000'000},
                                         ParseCase{"2T", 2'000'000'000'000}, ParseCase{"1.5Q", 1'500'000'000'000'000},
                                         ParseCase{"1Qi", 1'000'000'000'000'000'000},
                                         ParseCase{"9.22Qi", 9'220'000'000'000'000'000}));

// Scaling goes by decimal digits: in binary floating point 2.01 * 1000 truncates to 2009.
INSTANTIATE_TEST_SUITE_P(ExactDecimals, ParseFormattedCurrencyTest,
                         testing::Values(ParseCase{"2.01K", 2010}, ParseCase{"8.11K", 8110}, ParseCase{"4.02M", 4'020'000},
                                         ParseCase{".5K", 500}, ParseCase{"1.999", 1}, ParseCase{"0.0001K", 0}));

// The sign applies to the scaled amount, so -1.5K is -1500. A minus with no digits after it counts
// as no number and gives 0.
INSTANTIATE_TEST_SUITE_P(Negatives, ParseFormattedCurrencyTest,
                         testing::Values(ParseCase{"-5", -5}, ParseCase{"-999", -999}, ParseCase{"-1.5K", -1500},
                                         ParseCase{"-", 0}));

// Unreadable text gives 0 and no error, so a caller can't tell it from a real zero. A second point
// voids the whole text instead of ending the number early: 1.2.3K is 0, not 1200. A leading plus
// is refused although a leading minus is accepted.
INSTANTIATE_TEST_SUITE_P(NotANumber, ParseFormattedCurrencyTest,
                         testing::Values(ParseCase{"", 0}, ParseCase{"K", 0}, ParseCase{"abc12", 0}, ParseCase{".", 0},
                                         ParseCase{"1.2.3K", 0}, ParseCase{"+5", 0}));

// 10Qi is 10^19, beyond the limit of about 9.22 * 10^18, so it clamps to the end that matches its
// sign. Int64Max - 1 has to come back exactly, which rules out going through a double: just below
// 2^63 neighbouring doubles are 1024 apart.
INSTANTIATE_TEST_SUITE_P(Saturation, ParseFormattedCurrencyTest,
                         testing::Values(ParseCase{"10Qi", Int64Max}, ParseCase{"-10Qi", Int64Min},
                                         ParseCase{"99999999999999999999", Int64Max},
                                         ParseCase{"9223372036854775807", Int64Max},
                                         ParseCase{"-9223372036854775808", Int64Min},
                                         ParseCase{"9223372036854775806", Int64Max - 1}));

// Starts from text because the other direction loses digits: 1234 formats as 1.23K, which parses
// as 1230. The texts therefore have at most two decimals and no trailing zeros.
TEST(CurrencyRoundTrip, EachSuffixFormatsBackToTheSameText)
{
    for (const char* text : {"999", "1.23K", "1.5M", "2.5B", "7.25T", "3.1Q", "4.56Qi", "-5"}) {
        EXPECT_EQ(Core::Utils::FormatCurrency(Core::Utils::ParseFormattedCurrency(text)), text);
    }
}

struct ToInt64Case {
    double value;
    std::int64_t expected;
};

void PrintTo(const ToInt64Case& c, std::ostream* os) { *os << c.value; }

class ToInt64Test : public testing::TestWithParam<ToInt64Case> {};

TEST_P(ToInt64Test, TruncatesAndSaturates)
{
    EXPECT_EQ(Core::Utils::ToInt64(GetParam().value), GetParam().expected) << "value " << GetParam().value;
}

// A plain cast is undefined for NaN and for values out of range, so these rows fix the results: 0
// for NaN, otherwise the nearer limit. 9223372036854775808.0 is 2^63, one past Int64Max and also
// what Int64Max becomes as a double, so a range check using > would let it through.
// 9223372036854774784.0 is the largest double below it and must convert unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, ToInt64Test,
    testing::Values(ToInt64Case{0.0, 0}, ToInt64Case{-0.0, 0}, ToInt64Case{1.9, 1}, ToInt64Case{-1.9, -1},
                    ToInt64Case{std::nan(""), 0}, ToInt64Case{std::numeric_limits<double>::infinity(), Int64Max},
                    ToInt64Case{-std::numeric_limits<double>::infinity(), Int64Min}, ToInt64Case{1e300, Int64Max},
                    ToInt64Case{-1e300, Int64Min}, ToInt64Case{9223372036854775808.0, Int64Max},
                    ToInt64Case{-9223372036854775808.0, Int64Min},
                    ToInt64Case{9223372036854774784.0, 9223372036854774784}));

class CameraBoundsTest : public testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the size is restored while
    // _runtime still exists. Without this the size set by one test would carry over into the next.
    ~CameraBoundsTest() override { Engine::Screen::SetSize(_width, _height); }

    Engine::Camera& MakeCamera(Engine::Vector3 position, float orthographicSize)
    {
        auto& object = Engine::GameObject::Create("Camera");
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.orthographicSize = orthographicSize;
        return camera;
    }

    Engine::Runtime _runtime;

private:
    // Read while the fixture is being constructed, after _runtime and before the test body calls
    // SetSize, so these hold the size to go back to.
    int _width = Engine::Screen::Width();
    int _height = Engine::Screen::Height();
};

TEST_F(CameraBoundsTest, CentredOnTheCameraWithTheScreensAspect)
{
    Engine::Screen::SetSize(1080, 1920);
    const auto bounds = Core::Utils::GetCameraBounds(MakeCamera({1.0f, 2.0f, -10.0f}, 8.0f));
    EXPECT_EQ(bounds.center, (Engine::Vector3{1.0f, 2.0f, -10.0f}));
    // Extents are half sizes. The vertical one is orthographicSize itself, and the horizontal one
    // is that times width / height: 8 * 1080 / 1920 = 4.5.
    EXPECT_FLOAT_EQ(bounds.extents.x, 4.5f);
    EXPECT_FLOAT_EQ(bounds.extents.y, 8.0f);
    EXPECT_FLOAT_EQ(bounds.extents.z, 0.0f);
}

TEST_F(CameraBoundsTest, ScreenWithoutAreaGivesZeroWidth)
{
    // A height of 0 would make the aspect a division by zero. The width is expected to be 0
    // instead of infinite, while the vertical extent still follows orthographicSize.
    Engine::Screen::SetSize(1080, 0);
    const auto bounds = Core::Utils::GetCameraBounds(MakeCamera({}, 5.0f));
    EXPECT_FLOAT_EQ(bounds.extents.x, 0.0f);
    EXPECT_FLOAT_EQ(bounds.extents.y, 5.0f);
}

}
