/*
 * Tests the SDL window platform from sizing the window to running the game loop. Plain functions
 * such as FitWindowSize and ShowsAWindow are checked with tables, failure to open is provoked with
 * a video driver that does not exist, and the rest runs on the dummy driver. In the loop tests
 * events are pushed to SDL's queue before Run, and a probe component records what the game saw
 * during its update. A quit event must be among them, as it is what ends the loop.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/AppEntry.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderDevice.h"
#include "tests/engine/platform/sdl/SdlTestEvents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>

namespace {

using Engine::Input;
using Engine::SdlPlatform;
using SdlTestEvents::Finger;
using SdlTestEvents::MouseButton;
using SdlTestEvents::OfType;
using SdlTestEvents::Window;
using WindowSize = SdlPlatform::WindowSize;

struct FitCase {
    std::string name;
    WindowSize available;
    WindowSize expected;
};

class FitWindowSizeTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitWindowSizeTest, ShrinksToTheDisplayKeepingTheShape)
{
    // The wanted size is fixed at 540 x 1110; only the display varies.
    EXPECT_EQ(SdlPlatform::FitWindowSize({540, 1110}, GetParam().available), GetParam().expected);
}

// The tighter side sets the scale and the other is rounded down: on the short display 540 * 768 /
// 1110 = 373.6 gives 373, on the narrow one 1110 * 300 / 540 = 616.7 gives 616. A larger display
// does not enlarge the window, and a 0 x 0 display leaves the size alone.
INSTANTIATE_TEST_SUITE_P(Displays, FitWindowSizeTest,
                         testing::Values(FitCase{"LargeDisplayKeepsTheSize", {2560, 1440}, {540, 1110}},
                                         FitCase{"ExactFit", {540, 1110}, {540, 1110}},
                                         FitCase{"ShortDisplay", {1024, 768}, {373, 768}},
                                         FitCase{"NarrowDisplay", {300, 2000}, {300, 616}},
                                         FitCase{"UnknownDisplay", {0, 0}, {540, 1110}}),
                         [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(SdlPlatformScreenTest, ZeroDrawableSizeKeepsTheLastScreen)
{
    SdlPlatform::ApplyDrawableSize(800, 1600);
    EXPECT_EQ(Engine::Screen::Width(), 800);
    EXPECT_EQ(Engine::Screen::Height(), 1600);
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 0, 800, 1600}));

    SdlPlatform::ApplyDrawableSize(0, 0);
    // One zero side is enough to drop the whole size; the height must not become 900.
    SdlPlatform::ApplyDrawableSize(0, 900);
    EXPECT_EQ(Engine::Screen::Width(), 800);
    EXPECT_EQ(Engine::Screen::Height(), 1600);
}

// The driver SDL ended up with, the driver setting that was asked for, and whether a window is to
// be expected; null means none.
struct DriverCase {
    const char* driver;
    const char* requested;
    bool expected;
};

TEST(SdlPlatformDriverTest, OffScreenDriversCountOnlyWhenAskedForByName)
{
    // An off-screen driver counts if the request names it. The request may be a comma-separated
    // list and case does not matter, so "x11,OFFSCREEN" matches offscreen, but the whole name must
    // match, so "dummyish" does not match dummy.
    const DriverCase cases[] = {
        {"x11", nullptr, true},
        {"wayland", "x11", true},
        {"offscreen", nullptr, false},
        {"dummy", nullptr, false},
        {"offscreen", "x11", false},
        {"dummy", "dummy", true},
        {"offscreen", "x11,OFFSCREEN", true},
        {"dummy", "dummyish", false},
        {nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        // The null checks are needed because std::string cannot be built from a null pointer.
        SCOPED_TRACE(std::string(c.driver != nullptr ? c.driver : "null") + " / " + (c.requested != nullptr ? c.requested : "null"));
        EXPECT_EQ(SdlPlatform::ShowsAWindow(c.driver, c.requested), c.expected);
    }
}

// Points SDL at a video driver that does not exist; the suite runs with the dummy one.
class NoVideoDriver : public TestSupport::ScopedEnvironment {
public:
    NoVideoDriver() : ScopedEnvironment("SDL_VIDEODRIVER", "nonexistent") {}
};

TEST(SdlPlatformNoDisplayTest, OpenFailsWithTheDisplayMessageAndLeavesNothingOpen)
{
    // SDL's state belongs to the whole process. With video already running, opening would not try
    // the driver named here and the test would prove nothing.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "an earlier test left video running";
    NoVideoDriver driver;
    SdlPlatform platform;

    EXPECT_FALSE(platform.Open());
    const std::string prefix = "Skirmish needs a display to open its window (no display found: ";
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(platform.ErrorMessage().rfind(prefix, 0), 0u) << platform.ErrorMessage();
    // The extra 1 is the closing bracket, so at least one character of reason must stand between
    // it and the prefix.
    EXPECT_GT(platform.ErrorMessage().size(), prefix.size() + 1) << "the SDL reason is part of the message";
    EXPECT_EQ(platform.ErrorMessage().back(), ')');
    EXPECT_EQ(platform.Device(), nullptr);
    // A failed open must also undo its own SDL start.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(SdlPlatformNoDisplayTest, RunWindowedLogsTheMessageAndExitsNonZero)
{
    NoVideoDriver driver;
    Engine::Runtime runtime;
    TestSupport::LogCapture log;

    // The failure has to reach the caller as an exit code as well as the log, where the second
    // line points to the headless form.
    EXPECT_EQ(Engine::RunWindowed(runtime), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Skirmish needs a display to open its window (no display found: "));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "skirmish --headless --frames N runs without one"));
}

// What the last frame of the game saw through the platform; kept by the test, as the run's
// shutdown destroys the probe.
struct FrameRecord {
    int updates = 0;
    int touches = 0;
    // Stays empty until a frame has a touch, and keeps its last value through frames without one.
    std::optional<Engine::TouchPhase> firstTouchPhase;
    bool mouseDown = false;
    Engine::Vector2 mousePosition;
    bool hasDevice = false;
    bool hasHaptics = false;
    bool hasReachability = false;
    Engine::Vector2 screen;
};

// Overwrites the record in each update, except for the update count, which adds up.
class FrameProbe : public Engine::Component {
public:
    // Not owned. The test sets it right after adding the component, before the first update uses
    // it, and the record must outlive the run.
    FrameRecord* record = nullptr;

protected:
    void Update() override
    {
        auto& runtime = Engine::Runtime::Current();
        ++record->updates;
        record->touches = Input::TouchCount();
        if (record->touches > 0) {
            record->firstTouchPhase = Input::GetTouch(0).phase;
        }
        record->mouseDown = Input::GetMouseButtonDown(0);
        record->mousePosition = Input::MousePosition();
        // The services are looked up during the update because the device is no longer registered
        // once Run has returned.
        record->hasDevice = runtime.GetService<Engine::RenderDevice>() != nullptr;
        record->hasHaptics = runtime.GetService<Engine::Haptics>() != nullptr;
        record->hasReachability = runtime.GetService<Engine::Reachability>() != nullptr;
        record->screen = {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
    }
};

// SDL copies the event into its queue, so passing the address of the parameter is enough. A result
// of 1 means it was queued; 0 would mean it was filtered out.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

class SdlPlatformDummyVideoTest : public testing::Test {
protected:
    void SetUp() override
    {
        Input::Reset();
        // A failed ASSERT here also keeps the test body from running, so the tests can rely on an
        // open platform.
        ASSERT_TRUE(platform.Open()) << platform.ErrorMessage();
    }
    void TearDown() override { Input::Reset(); }

    Engine::Runtime runtime;
    SdlPlatform platform;
};

TEST_F(SdlPlatformDummyVideoTest, OpensAPortraitWindowWithTouchAndMouseKeptApart)
{
    // With these hints off SDL does not make up mouse events for touches or touches for the mouse,
    // which would count one press twice.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");
    ASSERT_NE(platform.Device(), nullptr);
    const auto size = platform.Device()->OutputSize();
    // Opening must already have given Screen the device's output size, before any frame has run.
    EXPECT_GT(size.y, size.x);
    EXPECT_EQ(Engine::Screen::Width(), static_cast<int>(size.x));
    EXPECT_EQ(Engine::Screen::Height(), static_cast<int>(size.y));
}

TEST_F(SdlPlatformDummyVideoTest, RunPumpsEventsIntoTheFrameThenQuitsAndShutsDown)
{
    FrameRecord probe;
    Engine::GameObject::Create("Probe").AddComponent<FrameProbe>().record = &probe;
    std::optional<bool> mouseDownInInputPhase;
    (void)runtime.AddPhaseHandler(Engine::FramePhase::Input, [&] { mouseDownInInputPhase = Input::GetMouseButtonDown(0); });
    int quitEvents = 0;
    // Starts as true so that the final check passes only if the quit handler ran and found the
    // runtime not yet quitting.
    bool shutDownWhenQuitRaised = true;
    const auto quit = Engine::AppLifecycle::OnQuit.Subscribe([&] {
        ++quitEvents;
        shutDownWhenQuitRaised = runtime.IsQuitting();
    });

    // All four events wait in the queue before Run starts, so the first frame takes them together.
    // The click with SDL's touch mouse id stands for a made-up one; the click at y = 0 lies on the
    // window's top row, which becomes the full screen height in engine coordinates.
    Push(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 99, 99));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 0));
    Push(OfType(SDL_QUIT));

    EXPECT_EQ(platform.Run(runtime), 0);
    // The event is shared beyond this test and the handler refers to local variables, so it must
    // be removed before they go.
    Engine::AppLifecycle::OnQuit.Unsubscribe(quit);

    EXPECT_EQ(probe.updates, 1) << "the quit asked for in the first frame ends the loop after it";
    EXPECT_EQ(probe.touches, 2) << "the finger and the left button's own; the click SDL made up for the finger adds none";
    EXPECT_TRUE(probe.mouseDown);
    EXPECT_EQ(mouseDownInInputPhase, true) << "input-phase readers see the frame's events too";
    EXPECT_FLOAT_EQ(probe.mousePosition.x, 10.0f) << "the touch's made-up mouse click did not move the pointer";
    EXPECT_FLOAT_EQ(probe.mousePosition.y, probe.screen.y) << "the window's top row is the screen's top";
    EXPECT_TRUE(probe.hasDevice);
    EXPECT_TRUE(probe.hasHaptics);
    EXPECT_TRUE(probe.hasReachability);
    EXPECT_EQ(quitEvents, 1);
    EXPECT_FALSE(shutDownWhenQuitRaised);
    EXPECT_TRUE(runtime.IsQuitting());
    EXPECT_EQ(runtime.GetService<Engine::RenderDevice>(), nullptr) << "no service points into the closed window";
}

TEST_F(SdlPlatformDummyVideoTest, GoingToTheBackgroundRaisesTheEventOnceAndCancelsTouches)
{
    FrameRecord probe;
    Engine::GameObject::Create("Probe").AddComponent<FrameProbe>().record = &probe;
    int backgroundEvents = 0;
    const auto background = Engine::AppLifecycle::OnBackground.Subscribe([&] { ++backgroundEvents; });

    // The finger goes down and the app leaves for the background within one frame, announced by
    // two events. That must raise a single event, and the update must see the touch as Canceled,
    // not as Began.
    Push(Finger(SDL_FINGERDOWN, 1, 0.0f, 0.0f));
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    Push(OfType(SDL_APP_WILLENTERBACKGROUND));
    Push(OfType(SDL_QUIT));

    EXPECT_EQ(platform.Run(runtime), 0);
    Engine::AppLifecycle::OnBackground.Unsubscribe(background);

    EXPECT_EQ(backgroundEvents, 1);
    // An ASSERT, since the phase below means something only if the canceled touch was still listed
    // during the update.
    ASSERT_EQ(probe.touches, 1);
    EXPECT_EQ(probe.firstTouchPhase, Engine::TouchPhase::Canceled);
}

}
