/*
 * Feeds hand-made SDL events to the translator and checks both the outcome it returns and the
 * state it leaves in Input. The tests cover mouse and touch, including the duplicates SDL makes up
 * of one for the other, as well as coordinates, finger ids, the wheel, quitting and background
 * changes. Input is static and shared by all tests, so the fixtures reset it before and after each
 * one. Input::BeginFrame marks the frame borders that presses, touch phases and scroll sums depend
 * on.
 */
#include "engine/platform/sdl/SdlEventTranslator.h"

#include "engine/input/Input.h"
#include "tests/engine/platform/sdl/SdlTestEvents.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

namespace {

using Engine::Input;
using Engine::SdlEventTranslator;
using Engine::TouchPhase;
using Engine::Vector2;
using Outcome = SdlEventTranslator::Outcome;
using SdlTestEvents::Finger;
using SdlTestEvents::MouseButton;
using SdlTestEvents::MouseMotion;
using SdlTestEvents::OfType;
using SdlTestEvents::Wheel;
using SdlTestEvents::Window;

class SdlEventTranslatorTest : public testing::Test {
protected:
    void SetUp() override
    {
        Input::Reset();
        Input::BeginFrame();
        // Window and drawable have the same size, so positions are not scaled and only y is
        // flipped.
        translator.SetSurface({.windowWidth = 400, .windowHeight = 800, .drawableWidth = 400, .drawableHeight = 800});
    }
    void TearDown() override { Input::Reset(); }

    SdlEventTranslator translator;
};

TEST_F(SdlEventTranslatorTest, MouseMadeUpForATouchIsDroppedSoATapCountsOnce)
{
    // On the 400 x 800 surface (0.25, 0.5) is window point (100, 400), the same point the made-up
    // mouse events below carry.
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f)), Outcome::Input);
    EXPECT_EQ(translator.Translate(MouseMotion(SDL_TOUCH_MOUSEID, 100, 400)), Outcome::Ignored);
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 100, 400)), Outcome::Ignored);

    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Still the value from the reset: the dropped motion must not move the pointer either.
    EXPECT_EQ(Input::MousePosition(), (Vector2{0, 0}));

    Input::BeginFrame();
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERUP, 77, 0.25f, 0.5f)), Outcome::Input);
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 100, 400)), Outcome::Ignored);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlEventTranslatorTest, TouchMadeUpForTheMouseIsDropped)
{
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)), Outcome::Ignored);
    EXPECT_EQ(Input::TouchCount(), 0);
    // A real left press sets the mouse button and also adds a touch of its own, so accepting SDL's
    // touch too would count the press twice.
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 200, 400)), Outcome::Input);
    EXPECT_EQ(Input::TouchCount(), 1) << "only the finger of the left button, not SDL's as well";
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(SdlEventTranslatorTest, TheLeftButtonIsAFingerThatDragsAndLifts)
{
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 200)), Outcome::Input);
    ASSERT_EQ(Input::TouchCount(), 1);
    // Kept as a copy, so that its finger id can be compared after the later frames have changed
    // the touch.
    const Engine::Touch down = Input::GetTouch(0);
    EXPECT_EQ(down.phase, TouchPhase::Began);
    // Window y counts from the top and engine y from the bottom: 800 - 200 = 600.
    EXPECT_EQ(down.position, (Vector2{100, 600}));

    Input::BeginFrame();
    SDL_Event drag = MouseMotion(0, 150, 300);
    // The event must say that the left button is held, since motion without it moves only the
    // pointer.
    drag.motion.state = SDL_BUTTON_LMASK;
    EXPECT_EQ(translator.Translate(drag), Outcome::Input);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{150, 500}));

    Input::BeginFrame();
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 0, 150, 300)), Outcome::Input);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).fingerId, down.fingerId);

    // Moving without the button and the other buttons are no finger.
    Input::BeginFrame();
    Input::BeginFrame();
    // Both events still count as input for the mouse; they just add no touch.
    EXPECT_EQ(translator.Translate(MouseMotion(0, 10, 10)), Outcome::Input);
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 10, SDL_BUTTON_RIGHT)), Outcome::Input);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlEventTranslatorTest, RealMouseButtonsMapToEngineButtons)
{
    struct Case {
        Uint8 sdlButton;
        int engineButton;
    };
    // The numbering differs: SDL counts left 1, middle 2, right 3, while the engine uses left 0,
    // right 1, middle 2.
    for (const Case& c : {Case{SDL_BUTTON_LEFT, 0}, Case{SDL_BUTTON_RIGHT, 1}, Case{SDL_BUTTON_MIDDLE, 2}}) {
        SCOPED_TRACE(std::to_string(c.sdlButton));
        // Clears the press of the previous case, which would otherwise still read as down in this
        // same frame.
        Input::Reset();
        EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 10, c.sdlButton)), Outcome::Input);
        // Looks at all three buttons, so a press that sets a wrong button as well is caught.
        for (int button = 0; button < 3; ++button) {
            EXPECT_EQ(Input::GetMouseButtonDown(button), button == c.engineButton);
        }
    }
    EXPECT_EQ(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 10, SDL_BUTTON_X1)), Outcome::Ignored);
}

// One surface with two inputs: a mouse point in window units and a finger point from 0 to 1, each
// with the drawable pixel it must become.
struct ConversionCase {
    std::string name;
    SdlEventTranslator::Surface surface;
    Vector2 windowPoint;
    Vector2 expectedMouse;
    Vector2 normalizedPoint;
    Vector2 expectedTouch;
};

// Sets no surface, because each case brings its own.
class SdlCoordinateTest : public testing::TestWithParam<ConversionCase> {
protected:
    void SetUp() override
    {
        Input::Reset();
        Input::BeginFrame();
    }
    void TearDown() override { Input::Reset(); }
};

TEST_P(SdlCoordinateTest, WindowAndFingerPointsBecomeBottomLeftPixels)
{
    const auto& c = GetParam();
    SdlEventTranslator translator;
    translator.SetSurface(c.surface);

    ASSERT_EQ(translator.Translate(MouseMotion(0, static_cast<int>(c.windowPoint.x), static_cast<int>(c.windowPoint.y))),
              Outcome::Input);
    EXPECT_EQ(Input::MousePosition(), c.expectedMouse);

    ASSERT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 5, c.normalizedPoint.x, c.normalizedPoint.y)), Outcome::Input);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, c.expectedTouch);
}

// HighDpiDoublesAndFlips: the scale is 1080 / 540 = 2, so (100, 10) becomes (200, 20) and,
// flipped, y = 2220 - 20 = 2200. The finger gives 0.25 * 1080 = 270 and 2220 - 0.75 * 2220 = 555.
// UnevenScale shows that each axis has its own factor, 1.5 and 1.25: (200, 200) becomes (300,
// 250), and 1000 - 250 = 750. The top edge maps to the full height, not to height - 1.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, SdlCoordinateTest,
    testing::Values(
        ConversionCase{"SameSizeTopLeftCorner", {540, 1110, 540, 1110}, {0, 0}, {0, 1110}, {0, 0}, {0, 1110}},
        ConversionCase{"SameSizeBottomRight", {540, 1110, 540, 1110}, {540, 1110}, {540, 0}, {1, 1}, {540, 0}},
        ConversionCase{"HighDpiDoublesAndFlips", {540, 1110, 1080, 2220}, {100, 10}, {200, 2200}, {0.25f, 0.75f}, {270, 555}},
        ConversionCase{"UnevenScale", {400, 800, 600, 1000}, {200, 200}, {300, 750}, {0.5f, 0.2f}, {300, 800}}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST_F(SdlEventTranslatorTest, FingersGetSmallIdsThatAreReusedOnceFree)
{
    ASSERT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 9001, 0.1f, 0.1f)), Outcome::Input);
    ASSERT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 42, 0.2f, 0.2f)), Outcome::Input);
    // The last argument is the touch device. A finger is known by device and number together, so
    // this 42 is not the one before.
    ASSERT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 42, 0.3f, 0.3f, 2)), Outcome::Input);
    ASSERT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 2) << "the same finger number on another device is another finger";

    Input::BeginFrame();
    ASSERT_EQ(translator.Translate(Finger(SDL_FINGERUP, 9001, 0.1f, 0.1f)), Outcome::Input);
    ASSERT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)), Outcome::Input);
    // New touches are added at the end, so the last index is the finger that just went down.
    EXPECT_EQ(Input::GetTouch(Input::TouchCount() - 1).fingerId, 3) << "id 0 is still visible as ended this frame";

    Input::BeginFrame();
    ASSERT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f)), Outcome::Input);
    // Ids 1, 2 and 3 are still held, and the new frame has dropped the ended touch, so 0 is free
    // again.
    EXPECT_EQ(Input::GetTouch(Input::TouchCount() - 1).fingerId, 0);
}

TEST_F(SdlEventTranslatorTest, MotionAndUpOfAnUnknownFingerAreIgnored)
{
    // Without a down there is no id to continue, so a stray motion or up must not create a touch.
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f)), Outcome::Ignored);
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)), Outcome::Ignored);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlEventTranslatorTest, QuitEvents)
{
    EXPECT_EQ(translator.Translate(OfType(SDL_QUIT)), Outcome::Quit);
    EXPECT_EQ(translator.Translate(OfType(SDL_APP_TERMINATING)), Outcome::Quit);
}

TEST_F(SdlEventTranslatorTest, BackgroundIsReportedOncePerChangeAndCancelsTouches)
{
    ASSERT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)), Outcome::Input);

    // Several SDL events can announce the same change, so the translator has to remember which
    // side it is on. Losing focus goes to the background, and the minimize and app event after it
    // are repeats; the restore comes back, and the focus gain after it is a repeat. The window and
    // app events share that one state.
    const std::vector<std::pair<SDL_Event, Outcome>> sequence{
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), Outcome::Background},
        {Window(SDL_WINDOWEVENT_MINIMIZED), Outcome::Ignored},
        {OfType(SDL_APP_WILLENTERBACKGROUND), Outcome::Ignored},
        {Window(SDL_WINDOWEVENT_RESTORED), Outcome::Foreground},
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), Outcome::Ignored},
        {OfType(SDL_APP_WILLENTERBACKGROUND), Outcome::Background},
        {OfType(SDL_APP_DIDENTERFOREGROUND), Outcome::Foreground},
        {Window(SDL_WINDOWEVENT_MINIMIZED), Outcome::Background},
    };
    for (std::size_t index = 0; index < sequence.size(); ++index) {
        SCOPED_TRACE("event " + std::to_string(index));
        EXPECT_EQ(translator.Translate(sequence[index].first), sequence[index].second);
    }

    // No frame has begun since the finger went down, so the canceled touch is still listed.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)), Outcome::Ignored)
        << "the canceled finger's late up is not a new end";
}

}

namespace {

// The flipped wheel counts with its sign turned: 1 + 2 - 1 = 2. The 5 notches from the touch's
// mouse id are dropped, and the next frame starts again at zero.
TEST_F(SdlEventTranslatorTest, WheelNotchesAddUpForTheFrameWithFlippedWheelsTurnedBack)
{
    EXPECT_EQ(translator.Translate(Wheel(0, 1)), Outcome::Input);
    EXPECT_EQ(translator.Translate(Wheel(0, 2)), Outcome::Input);
    EXPECT_EQ(translator.Translate(Wheel(0, 1, SDL_MOUSEWHEEL_FLIPPED)), Outcome::Input);
    EXPECT_EQ(translator.Translate(Wheel(SDL_TOUCH_MOUSEID, 5)), Outcome::Ignored);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 2.0f);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 0.0f);
}

}
