#include "game/ui/HoldRepeat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameTests {
namespace {

struct HoldCase {
    std::string name;
    // Frame durations while the press is held.
    std::vector<float> frames;
    int repeats;
};

std::vector<float> Frames(int count, float seconds) { return std::vector<float>(static_cast<std::size_t>(count), seconds); }

std::vector<float> Join(std::vector<float> first, const std::vector<float>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class HoldRepeatTest : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldRepeatTest, FrameTimesGiveRepeats)
{
    UI::HoldRepeat hold;
    hold.Begin();
    int repeats = 0;
    for (const float frame : GetParam().frames) {
        repeats += hold.Advance(frame) ? 1 : 0;
    }
    EXPECT_EQ(repeats, GetParam().repeats);
    EXPECT_EQ(hold.HasRepeated(), repeats > 0);
}

// Frames of 1/32 s add up exactly, so the thresholds fall on known frames.
constexpr float Frame = 1.0f / 32.0f;

INSTANTIATE_TEST_SUITE_P(
    Sequences, HoldRepeatTest,
    ::testing::Values(
        HoldCase{"ShortPress", Frames(15, Frame), 0},
        // 0.5 s is reached on frame 16, which counts toward the first interval; that ends on frame 19 (about 0.6 s).
        HoldCase{"FirstRepeatAtAboutSixTenths", Frames(19, Frame), 1},
        HoldCase{"JustBeforeTheFirstRepeat", Frames(18, Frame), 0},
        // Then one every interval of four frames: frames 19, 23, 27 and 31.
        HoldCase{"OneSecond", Frames(32, Frame), 4},
        // A long frame makes one repeat, never several: the excess is dropped.
        HoldCase{"LongFramesRepeatOncePerFrame", Join(Frames(4, 0.125f), Frames(3, 0.5f)), 4},
        HoldCase{"PausedTimeHoldsStill", Join(Frames(15, Frame), Frames(100, 0.0f)), 0}),
    [](const auto& info) { return info.param.name; });

TEST(HoldRepeatEndTest, EndedHoldRepeatsNoMoreAndBeginStartsAgain)
{
    UI::HoldRepeat hold;
    hold.Begin();
    for (int i = 0; i < 4; ++i) {
        (void)hold.Advance(0.125f);
    }
    hold.End();
    EXPECT_FALSE(hold.Advance(1.0f));
    EXPECT_TRUE(hold.HasRepeated()) << "the hold that just ended had repeated";
    hold.Begin();
    EXPECT_FALSE(hold.HasRepeated());
    EXPECT_FALSE(hold.Advance(0.4f)) << "timers start again from 0";
}

}
}
