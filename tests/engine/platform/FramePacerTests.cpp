/*
 * Tests frame timing on a clock moved by hand, so no real time passes. The tests follow the order
 * the pacer expects: BeginFrame returns the frame time, the test adds the work done, and
 * WaitForNextFrame sleeps through the fake clock up to a deadline. A small table then checks how
 * the rate to wait for is chosen.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::FramePacer;

// A clock the test moves by hand; waiting jumps it to the deadline (plus an overshoot).
class FakeTime {
public:
    double now = 10.0;
    double overshoot = 0.0;
    std::vector<double> waits;

    // Both callbacks capture this object's address, so it must outlive the pacer and stay where it
    // is; the tests declare it first for that reason.
    FramePacer::TimeSource Source()
    {
        return {[this] { return now; },
                [this](double deadline) {
                    // Recorded before the clock jumps, so the entry is the length of the wait that
                    // was asked for.
                    waits.push_back(deadline - now);
                    now = deadline + overshoot;
                }};
    }
};

TEST(FramePacerTest, MeasuresFrameTimeClampedToTheLimit)
{
    FakeTime time;
    FramePacer pacer(time.Source(), 1.0f / 60.0f, 0.1f);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(), 1.0f / 60.0f) << "the first frame has nothing to measure";
    time.now += 0.02;
    EXPECT_FLOAT_EQ(pacer.BeginFrame(), 0.02f);
    time.now += 3.0;
    EXPECT_FLOAT_EQ(pacer.BeginFrame(), 0.1f) << "a stall is not one huge step";
}

TEST(FramePacerTest, WaitsOutTheRestOfTheFrameAndHoldsTheRateDespiteOvershoot)
{
    FakeTime time;
    time.overshoot = 0.0005;
    FramePacer pacer(time.Source(), 1.0f / 120.0f, 0.1f);
    const double start = time.now;
    constexpr int Frames = 120;
    for (int frame = 0; frame < Frames; ++frame) {
        (void)pacer.BeginFrame();
        time.now += 0.002;
        pacer.WaitForNextFrame(120);
    }
    ASSERT_EQ(time.waits.size(), static_cast<std::size_t>(Frames));
    EXPECT_NEAR(time.waits.front(), 1.0 / 120.0 - 0.002, 1e-9);
    // Deadlines follow from the previous deadline, not from the late wake-up, so one overshoot
    // remains after 120 frames. Counting from each wake-up would add 120 * 0.0005 and end near
    // 1.06 seconds.
    EXPECT_NEAR(time.now - start, 1.0 + 0.0005, 1e-6) << "overshoot does not pile up frame after frame";
}

TEST(FramePacerTest, SlowFramesDoNotWaitAndDoNotRushToCatchUp)
{
    FakeTime time;
    FramePacer pacer(time.Source(), 1.0f / 120.0f, 0.1f);
    (void)pacer.BeginFrame();
    // Six whole periods at 120 frames per second, so the deadline has long passed and there is
    // nothing to wait for.
    time.now += 0.05;
    pacer.WaitForNextFrame(120);
    EXPECT_TRUE(time.waits.empty());

    (void)pacer.BeginFrame();
    time.now += 0.001;
    pacer.WaitForNextFrame(120);
    ASSERT_EQ(time.waits.size(), 1u);
    // The missed periods are dropped. If they were still owed, a frame with 1 ms of work would be
    // behind schedule and would not wait at all.
    EXPECT_GT(time.waits.back(), 0.0) << "the next frame waits again instead of running free to catch up";
}

TEST(FramePacerTest, NoRateMeansNoWait)
{
    FakeTime time;
    FramePacer pacer(time.Source(), 1.0f / 60.0f, 0.1f);
    for (int rate : {0, -1}) {
        (void)pacer.BeginFrame();
        pacer.WaitForNextFrame(rate);
    }
    EXPECT_TRUE(time.waits.empty());
}

// One choice of rate. An expected 0 means that no wait is needed, the same meaning 0 has for
// WaitForNextFrame. A requested but inactive vertical sync falls back to the target, or to 60 when
// there is none.
struct RateCase {
    std::string name;
    int target;
    bool vSyncRequested;
    bool vSyncActive;
    int expected;
};

class PacingRateTest : public testing::TestWithParam<RateCase> {};

TEST_P(PacingRateTest, PicksTheRate)
{
    const auto& c = GetParam();
    EXPECT_EQ(FramePacer::PacingRate(c.target, c.vSyncRequested, c.vSyncActive), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PacingRateTest,
                         testing::Values(RateCase{"VSyncOffTarget120", 120, false, false, 120},
                                         RateCase{"VSyncPacesTheLoop", 120, true, true, 0},
                                         RateCase{"VSyncUnavailableFallsBackToTarget", 120, true, false, 120},
                                         RateCase{"VSyncUnavailableNoTarget", -1, true, false, 60},
                                         RateCase{"NoVSyncNoTargetRunsFree", -1, false, false, 0}),
                         [](const testing::TestParamInfo<RateCase>& info) { return info.param.name; });

}
