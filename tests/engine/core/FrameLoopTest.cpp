/*
 * Covers the frame loop, the clock and the random numbers that a runtime provides. The order test
 * registers a handler for each phase and adds a component that uses hooks, routines and a destroy
 * request, all writing to one journal that is compared for the second frame. The other tests step
 * a new runtime a known number of frames, or draw from it, and check counts, times and bounds.
 */
#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Takes part in every point of the second frame: hooks, a routine per wait and a deferred destroy.
class FrameProbe : public Engine::Component {
public:
    explicit FrameProbe(Journal& journal) : _journal(journal) {}

protected:
    void Start() override { _journal.push_back("Start"); }
    void Update() override
    {
        // Work is tied to the second frame because Start belongs to the first, which keeps Start
        // out of the order being compared.
        if (Engine::Time::FrameCount() == 2) {
            _journal.push_back("Update");
            StartRoutine(Resume(Engine::NextFrame(), "next frame wait"));
            StartRoutine(Resume(Engine::EndOfFrame(), "end of frame wait"));
            // Requested during Update, yet LateUpdate and the end-of-frame routine of this
            // component still run; OnDestroy comes after the EndOfFrame handlers and before
            // AfterDestroy.
            Engine::Destroy(&Object());
        }
    }
    void LateUpdate() override
    {
        if (Engine::Time::FrameCount() == 2) {
            _journal.push_back("LateUpdate");
        }
    }
    void OnDestroy() override { _journal.push_back("OnDestroy"); }

private:
    // The label is taken by value because the coroutine keeps its own copy across the wait; a
    // reference to the caller's temporary string would dangle when it resumes.
    Engine::Routine Resume(Engine::Wait wait, std::string label)
    {
        co_await wait;
        _journal.push_back(label);
    }

    Journal& _journal;
};

TEST(FrameLoopTest, RunsThePhasesInOrder)
{
    Journal journal;
    Engine::Runtime runtime;
    const std::pair<Engine::FramePhase, const char*> phases[] = {
        {Engine::FramePhase::Input, "Input"},           {Engine::FramePhase::Update, "Update phase"},
        {Engine::FramePhase::Routines, "Routines"},     {Engine::FramePhase::LateUpdate, "LateUpdate phase"},
        {Engine::FramePhase::EndOfFrame, "EndOfFrame"}, {Engine::FramePhase::AfterDestroy, "AfterDestroy"},
        {Engine::FramePhase::Render, "Render"},
    };
    for (const auto& [phase, label] : phases) {
        (void)runtime.AddPhaseHandler(phase, [&journal, label = std::string(label)] {
            // Handlers stay registered for all frames, so each filters for the frame under test,
            // as the component does.
            if (Engine::Time::FrameCount() == 2) {
                journal.push_back(label);
            }
        });
    }
    Engine::GameObject::Create("Probe").AddComponent<FrameProbe>(journal);

    runtime.Step();
    // Drops the "Start" entry from the first frame, leaving only the second frame to compare.
    journal.clear();
    runtime.Step();

    // The next-frame wait armed in this frame's update resumes a frame later.
    EXPECT_EQ(journal, (Journal{"Input", "Update", "Update phase", "Routines", "LateUpdate", "LateUpdate phase",
                                "end of frame wait", "EndOfFrame", "OnDestroy", "AfterDestroy", "Render"}));
}

TEST(FrameLoopTest, RemovedPhaseHandlerIsNotCalledLaterInTheSamePhase)
{
    Engine::Runtime runtime;
    int second = 0;
    // Declared ahead of both handlers because the first captures it by reference. It gets its real
    // value from the second registration, before any step runs the removal.
    int secondId = 0;
    (void)runtime.AddPhaseHandler(Engine::FramePhase::Update, [&] { runtime.RemovePhaseHandler(secondId); });
    secondId = runtime.AddPhaseHandler(Engine::FramePhase::Update, [&] { ++second; });
    runtime.Step();
    // Zero shows that the removal counts at once, even though the phase was already being handled.
    EXPECT_EQ(second, 0);
}

// The scale that is set and the scale that reads back are separate, since a negative one comes
// back as 0.
struct ClockCase {
    const char* name;
    float timeScale;
    float expectedScale;
    double expectedScaledTime;
};

class ClockTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockTest, ScaledTimeFollowsTheScaleAndRealTimeDoesNot)
{
    Engine::Runtime runtime;
    Engine::Time::SetTimeScale(GetParam().timeScale);
    for (int frame = 0; frame < 60; ++frame) {
        runtime.Step();
    }
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), GetParam().expectedScale);
    // Sixty frames of 1/60 s make one real second, so the scaled time in seconds equals the
    // effective scale: 2.0 for "Double" and 0.0 for "NegativeStops".
    EXPECT_NEAR(Engine::Time::ScaledTime(), GetParam().expectedScaledTime, 1e-5);
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), runtime.FixedDeltaTime() * GetParam().expectedScale);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), runtime.FixedDeltaTime());
    EXPECT_EQ(Engine::Time::FrameCount(), 60);
}

INSTANTIATE_TEST_SUITE_P(Scales, ClockTest,
                         testing::Values(ClockCase{"Normal", 1.0f, 1.0f, 1.0}, ClockCase{"Double", 2.0f, 2.0f, 2.0},
                                         ClockCase{"Stopped", 0.0f, 0.0f, 0.0},
                                         ClockCase{"NegativeStops", -1.0f, 0.0f, 0.0}),
                         [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST(FrameLoopTest, StepUntilReportsWhetherTheConditionCameTrue)
{
    Engine::Runtime runtime;
    EXPECT_TRUE(runtime.StepUntil([] { return Engine::Time::FrameCount() >= 5; }, 10));
    EXPECT_EQ(Engine::Time::FrameCount(), 5);
    // The condition never holds, so all 3 allowed frames are run and the count goes from 5 to 8.
    // The first call stopped at 5, well short of its limit of 10.
    EXPECT_FALSE(runtime.StepUntil([] { return false; }, 3));
    EXPECT_EQ(Engine::Time::FrameCount(), 8);
}

TEST(RandomTest, SameSeedRepeatsTheSequence)
{
    auto draw = [](std::uint64_t seed) {
        // A new runtime for each call restarts the sequence from the seed, so the two draws with 7
        // can only match if nothing carries over between runtimes.
        Engine::Runtime runtime({.randomSeed = seed});
        std::vector<float> values;
        for (int i = 0; i < 8; ++i) {
            values.push_back(Engine::Random::Range(-1.0f, 1.0f));
            values.push_back(static_cast<float>(Engine::Random::Range(0, 1000)));
        }
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(RandomTest, RangesStayWithinTheirBounds)
{
    Engine::Runtime runtime;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is excluded for whole numbers, so only 3, 4 and 5 may come up. For
        // floats the check below lets the upper bound itself through.
        const int whole = Engine::Random::Range(3, 6);
        EXPECT_GE(whole, 3);
        EXPECT_LT(whole, 6);
        const float real = Engine::Random::Range(2.0f, 2.5f);
        EXPECT_GE(real, 2.0f);
        EXPECT_LE(real, 2.5f);
        const auto point = Engine::Random::InsideUnitCircle();
        // Compares the squared length, with a small margin for rounding at the edge of the circle.
        EXPECT_LE(point.x * point.x + point.y * point.y, 1.0f + 1e-5f);
    }
    // An empty whole-number range gives back its lower bound.
    EXPECT_EQ(Engine::Random::Range(4, 4), 4);
}

}
