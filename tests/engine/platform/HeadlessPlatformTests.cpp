/*
 * Drives the engine without a window or real input and checks what a game would notice. Each test
 * builds a platform on the fixture's runtime, which provides the screen size, render device,
 * haptics and reachability, and then steps frames by hand. Small components record what they see
 * in Update and at quit. Queued input, quitting and stepping until a condition holds are checked
 * by frame counts.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/platform/headless/HeadlessRenderDevice.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Engine::HeadlessPlatform;
using Engine::Input;
using Engine::Reachability;
using Engine::RecordingHaptics;
using Engine::TouchPhase;

// What the game saw of the first touch in each Update.
class TouchWatcher : public Engine::Component {
public:
    // One entry per Update, with nullopt for a frame without touches, so the position in the list
    // is the frame number.
    std::vector<std::optional<TouchPhase>> seen;

protected:
    void Update() override
    {
        seen.push_back(Input::TouchCount() > 0 ? std::optional(Input::GetTouch(0).phase) : std::nullopt);
    }
};

// Kept by the test, as a run's shutdown destroys the component.
struct QuitRecord {
    int updates = 0;
    bool applicationQuitSeen = false;
};

// Asks the runtime to quit in its n-th Update, counting from 1. The record is used unchecked, so
// it must be set before the first Step.
class QuitAtFrame : public Engine::Component {
public:
    int frame = 0;
    QuitRecord* record = nullptr;

protected:
    void Update() override
    {
        if (++record->updates == frame) {
            Engine::Runtime::Current().RequestQuit();
        }
    }
    void OnApplicationQuit() override { record->applicationQuitSeen = true; }
};

class HeadlessPlatformTest : public testing::Test {
protected:
    // The input state is static and would carry a touch that is still down into the next test.
    void TearDown() override { Input::Reset(); }

    // Outlives the runtime, whose shutdown still calls into the components that write it.
    QuitRecord record;
    // A test's platform is a local variable, so it is gone before this runtime is destroyed.
    Engine::Runtime runtime;
};

TEST_F(HeadlessPlatformTest, StepsWithTheFixedStepOnTheDefaultScreen)
{
    HeadlessPlatform platform(runtime);
    EXPECT_EQ(Engine::Screen::Width(), 1080);
    EXPECT_EQ(Engine::Screen::Height(), 2220);
    EXPECT_EQ(platform.StepFrames(5), 5);
    EXPECT_EQ(Engine::Time::FrameCount(), 5);
    // Frame time is the fixed step rather than measured time, which keeps results independent of
    // the machine's speed.
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), runtime.FixedDeltaTime());
    auto* device = dynamic_cast<Engine::HeadlessRenderDevice*>(runtime.GetService<Engine::RenderDevice>());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->FramesEnded(), 5) << "every stepped frame is presented";
}

TEST_F(HeadlessPlatformTest, UsesTheGivenScreenSizeAndDevice)
{
    // The test keeps its own shared pointer, so it can read the frame count after handing the
    // device over. The size is given to the device and to the options alike.
    auto device = std::make_shared<Engine::HeadlessRenderDevice>(Engine::Vector2{720, 1280});
    HeadlessPlatform platform(runtime, {.width = 720, .height = 1280, .device = device});
    EXPECT_EQ(Engine::Screen::Width(), 720);
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 0, 720, 1280}));
    EXPECT_EQ(runtime.GetService<Engine::RenderDevice>(), device.get());
    platform.Step();
    EXPECT_EQ(device->FramesEnded(), 1);
}

TEST_F(HeadlessPlatformTest, StepFramesStopsWhenTheGameQuits)
{
    HeadlessPlatform platform(runtime);
    auto& quitter = Engine::GameObject::Create("Quitter").AddComponent<QuitAtFrame>();
    quitter.frame = 3;
    quitter.record = &record;
    // The frame that asks to quit is finished and counted, so the result is 3 and the other seven
    // frames are not run.
    EXPECT_EQ(platform.StepFrames(10), 3);
}

TEST_F(HeadlessPlatformTest, RunRaisesQuitBeforeTheRuntimeShutsDown)
{
    HeadlessPlatform platform(runtime);
    auto& quitter = Engine::GameObject::Create("Quitter").AddComponent<QuitAtFrame>();
    // Out of reach in a run of four frames, so the quit seen below comes from the end of Run and
    // not from this component.
    quitter.frame = 100;
    quitter.record = &record;
    std::optional<bool> quittingWhenRaised;
    // Reads the quitting flag at the moment of the event; an optional left empty would show that
    // it was never raised. The event is static and the handler refers to locals, so it has to be
    // unsubscribed before the test ends.
    const auto subscription = Engine::AppLifecycle::OnQuit.Subscribe([&] { quittingWhenRaised = runtime.IsQuitting(); });

    EXPECT_EQ(platform.Run(4), 0);
    Engine::AppLifecycle::OnQuit.Unsubscribe(subscription);

    EXPECT_EQ(record.updates, 4);
    ASSERT_TRUE(quittingWhenRaised.has_value());
    EXPECT_FALSE(*quittingWhenRaised) << "subscribers still see a live game";
    EXPECT_TRUE(runtime.IsQuitting());
    EXPECT_TRUE(record.applicationQuitSeen);
}

TEST_F(HeadlessPlatformTest, QueuedInputLandsInTheNextFrameOnly)
{
    HeadlessPlatform platform(runtime);
    auto& watcher = Engine::GameObject::Create("Watcher").AddComponent<TouchWatcher>();

    // The queued call takes effect in the next Step. Over the four frames the touch begins, rests
    // as nothing new arrives, ends, and is gone.
    platform.QueueInput([] { Input::TouchDown(0, {100, 200}); });
    platform.Step();
    platform.Step();
    platform.QueueInput([] { Input::TouchUp(0, {100, 200}); });
    platform.Step();
    platform.Step();

    const std::vector<std::optional<TouchPhase>> expected{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Ended,
                                                          std::nullopt};
    EXPECT_EQ(watcher.seen, expected);
}

TEST_F(HeadlessPlatformTest, InputIsCompleteForReadersRegisteredBeforeThePlatform)
{
    std::vector<int> touchCounts;
    (void)runtime.AddPhaseHandler(Engine::FramePhase::Input, [&] { touchCounts.push_back(Input::TouchCount()); });
    // Built after the handler above on purpose. If the platform applied its queue as just another
    // handler in order of registration, that earlier reader would still count 0 touches.
    HeadlessPlatform platform(runtime);

    platform.QueueInput([] { Input::TouchDown(0, {1, 1}); });
    platform.Step();
    EXPECT_EQ(touchCounts, std::vector<int>{1});
}

TEST_F(HeadlessPlatformTest, HapticsServiceRecordsPulses)
{
    HeadlessPlatform platform(runtime);
    // Pulses go in through the service the game would use and are read back through the platform,
    // which shows that both lead to the same recorder.
    auto* haptics = runtime.GetService<Engine::Haptics>();
    ASSERT_NE(haptics, nullptr);
    haptics->LightPulse();
    haptics->MediumPulse();
    haptics->LightPulse();

    const std::vector<RecordingHaptics::Pulse> expected{RecordingHaptics::Pulse::Light, RecordingHaptics::Pulse::Medium,
                                                        RecordingHaptics::Pulse::Light};
    EXPECT_EQ(platform.RecordedHaptics().Pulses(), expected);
    EXPECT_EQ(platform.RecordedHaptics().Count(RecordingHaptics::Pulse::Light), 2);
    EXPECT_EQ(platform.RecordedHaptics().Count(RecordingHaptics::Pulse::Medium), 1);
}

TEST_F(HeadlessPlatformTest, ReachabilityServiceReportsWhatTheTestSets)
{
    HeadlessPlatform::Options options;
    options.reachability = Reachability::Status::ViaCarrierDataNetwork;
    HeadlessPlatform platform(runtime, options);
    auto* reachability = runtime.GetService<Reachability>();
    ASSERT_NE(reachability, nullptr);
    EXPECT_EQ(reachability->CurrentStatus(), Reachability::Status::ViaCarrierDataNetwork);
    // The service pointer was fetched before this change and must report the new status without
    // being fetched again.
    platform.NetworkReachability().SetStatus(Reachability::Status::NotReachable);
    EXPECT_EQ(reachability->CurrentStatus(), Reachability::Status::NotReachable);
}

TEST_F(HeadlessPlatformTest, StepUntilReportsWhetherTheConditionHeld)
{
    HeadlessPlatform platform(runtime);
    EXPECT_TRUE(platform.StepUntil([] { return Engine::Time::FrameCount() == 3; }, 10));
    EXPECT_EQ(Engine::Time::FrameCount(), 3);
    // A condition that never holds uses up the whole limit, so four more frames bring the count
    // from 3 to 7. The first call stopped early, well short of its limit of 10.
    EXPECT_FALSE(platform.StepUntil([] { return false; }, 4));
    EXPECT_EQ(Engine::Time::FrameCount(), 7);
}

}
