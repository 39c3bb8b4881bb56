/*
 * Tests when a requested destruction really happens, as seen through handles that read as missing
 * once their target is gone. The tests cover requests made inside a frame, requests for a single
 * component, and delays counted in scaled time. Each one asks for the destruction, steps the
 * runtime, and then looks at the handle or the surviving object.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class Marker : public Engine::Component {};

TEST(DeferredDestroyTest, HandlesStayValidUntilTheEndOfTheFrameAndReadMissingAfter)
{
    Engine::Runtime runtime;
    auto& parent = Engine::GameObject::Create("Parent");
    auto& child = Engine::GameObject::Create("Child", &parent.GetTransform());
    Engine::Handle<Engine::GameObject> parentHandle = parent;
    Engine::Handle<Marker> childMarker = child.AddComponent<Marker>();

    // Starts empty, which equals neither true nor false, so a handler that was never called fails
    // the checks below.
    std::optional<bool> validInLateUpdate;
    std::optional<bool> validAfterDestroy;
    (void)runtime.AddPhaseHandler(Engine::FramePhase::Update, [&] { Engine::Destroy(&parent); });
    (void)runtime.AddPhaseHandler(Engine::FramePhase::LateUpdate, [&] {
        // Needs both: the parent named in the request and the component on its child must outlast
        // the update phase.
        validInLateUpdate = parentHandle && childMarker;
    });
    (void)runtime.AddPhaseHandler(Engine::FramePhase::AfterDestroy, [&] {
        // Uses "or", so a false result proves that both handles have gone, not just one of them.
        validAfterDestroy = parentHandle || childMarker;
    });
    runtime.Step();

    EXPECT_EQ(validInLateUpdate, true);
    EXPECT_EQ(validAfterDestroy, false);
    EXPECT_EQ(childMarker.Get(), nullptr);
    EXPECT_TRUE(parentHandle == nullptr);
}

TEST(DeferredDestroyTest, DestroyingAComponentKeepsItsObject)
{
    Engine::Runtime runtime;
    auto& object = Engine::GameObject::Create("Holder");
    auto& marker = object.AddComponent<Marker>();
    Engine::Handle<Marker> handle = marker;
    Engine::Destroy(&marker);
    // The request alone changes nothing yet; the component can still be found until the frame
    // runs.
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);

    runtime.Step();

    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_FALSE(object.IsDestroyed());
    EXPECT_TRUE(object.Components().empty());
}

// Both frame counts run from the start of the test: the target must be alive after framesAlive
// steps and gone after framesUntilGone. An empty second count means it is not expected to go.
struct DelayedCase {
    const char* name;
    float timeScale;
    float delaySeconds;
    int framesAlive;
    std::optional<int> framesUntilGone;
};

class DelayedDestroyTest : public testing::TestWithParam<DelayedCase> {};

TEST_P(DelayedDestroyTest, WaitsForScaledTime)
{
    const DelayedCase& row = GetParam();
    Engine::Runtime runtime;
    Engine::Time::SetTimeScale(row.timeScale);
    Engine::Handle<Engine::GameObject> handle = Engine::GameObject::Create("Doomed");
    Engine::Destroy(handle.Get(), row.delaySeconds);

    for (int frame = 0; frame < row.framesAlive; ++frame) {
        runtime.Step();
    }
    // With framesAlive at 0 no step has run, so this checks that the request itself leaves the
    // target alive.
    EXPECT_TRUE(handle) << "destroyed before " << row.framesAlive << " frames";
    if (row.framesUntilGone) {
        // Carries on from the frames already run. At half speed each frame adds 1/120 s of scaled
        // time, so 59 frames fall short of 0.5 s and the 60th reaches it.
        for (int frame = row.framesAlive; frame < *row.framesUntilGone; ++frame) {
            runtime.Step();
        }
        EXPECT_FALSE(handle) << "alive after " << *row.framesUntilGone << " frames";
    }
}

// One frame is 1/60 s of real time.
INSTANTIATE_TEST_SUITE_P(Cases, DelayedDestroyTest,
                         testing::Values(DelayedCase{"ZeroDelayEndsThisFrame", 1.0f, 0.0f, 0, 1},
                                         DelayedCase{"HalfSecond", 1.0f, 0.5f, 29, 30},
                                         DelayedCase{"HalfSecondAtHalfSpeed", 0.5f, 0.5f, 59, 60},
                                         DelayedCase{"StoppedTimeNeverEnds", 0.0f, 0.5f, 600, std::nullopt},
                                         DelayedCase{"NegativeDelayIsNone", 1.0f, -3.0f, 0, 1}),
                         [](const testing::TestParamInfo<DelayedCase>& info) { return std::string(info.param.name); });

TEST(DeferredDestroyTest, ImmediateDestroyWinsOverAPendingDelay)
{
    Engine::Runtime runtime;
    Engine::Handle<Engine::GameObject> handle = Engine::GameObject::Create("Doomed");
    Engine::Destroy(handle.Get(), 1.0f);
    // The request without a delay ends the object this frame, although a whole second was still
    // pending.
    Engine::Destroy(handle.Get());
    runtime.Step();
    EXPECT_FALSE(handle);
    // Goes past the 1 s of the first request, so that its leftover would come due on an object
    // already gone.
    runtime.StepSeconds(1.5);
    EXPECT_FALSE(handle);
}

}
