/*
 * Feeds touches and mouse buttons into the static Input state and checks what a game would read in
 * each frame. BeginFrame opens a frame: it drops finished touches, ends one-frame states such as
 * Began and button edges, and brings out releases that were held back. Events come after it, and
 * then the state is read. The touch phases are table driven, with each case a list of frames
 * replayed on one finger. All tests share the same global state, so the fixtures reset it before
 * and after each one.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::Input;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;

struct TouchAction {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind;
    // Not used for Cancel, which acts on every touch and takes no position.
    Vector2 position;
};

struct ExpectedTouch {
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

// One frame: BeginFrame, then the actions on finger 3, then the touch list must hold this touch (or none).
struct Frame {
    std::vector<TouchAction> actions;
    // An empty value means that the touch list must be empty in this frame, not that the check is
    // skipped.
    std::optional<ExpectedTouch> expected;
};

struct PhaseCase {
    std::string name;
    std::vector<Frame> frames;
};

using Kind = TouchAction::Kind;

// Deltas are measured from where the finger was when the frame began: a move from (10, 20) to (14,
// 17) gives (4, -3), and two moves in one frame add up. A touch that returns to its starting point
// counts as Stationary. In the frame of the down the phase stays Began with a zero delta, even if
// the finger moves.
std::vector<PhaseCase> PhaseCases()
{
    // A tap within one frame is spread over two, so that a game polling once per frame sees both
    // Began and Ended. Once a touch has ended or been canceled, later events for that finger are
    // ignored until it goes down again.
    return {
        {"DownMoveStationaryUpDrop",
         {
             {{{Kind::Down, {10, 20}}}, ExpectedTouch{TouchPhase::Began, {10, 20}, {0, 0}}},
             {{}, ExpectedTouch{TouchPhase::Stationary, {10, 20}, {0, 0}}},
             {{{Kind::Move, {14, 17}}}, ExpectedTouch{TouchPhase::Moved, {14, 17}, {4, -3}}},
             {{}, ExpectedTouch{TouchPhase::Stationary, {14, 17}, {0, 0}}},
             {{{Kind::Up, {15, 17}}}, ExpectedTouch{TouchPhase::Ended, {15, 17}, {1, 0}}},
             {{}, std::nullopt},
         }},
        {"SeveralMovesInAFrameSumTheirDelta",
         {
             {{{Kind::Down, {0, 0}}}, ExpectedTouch{TouchPhase::Began, {0, 0}, {0, 0}}},
             {{{Kind::Move, {5, 0}}, {Kind::Move, {5, 8}}}, ExpectedTouch{TouchPhase::Moved, {5, 8}, {5, 8}}},
         }},
        {"MovedBackToTheFrameStartIsStationary",
         {
             {{{Kind::Down, {7, 7}}}, ExpectedTouch{TouchPhase::Began, {7, 7}, {0, 0}}},
             {{{Kind::Move, {9, 9}}, {Kind::Move, {7, 7}}}, ExpectedTouch{TouchPhase::Stationary, {7, 7}, {0, 0}}},
         }},
        {"MoveInTheDownFrameStaysBegan",
         {
             {{{Kind::Down, {1, 1}}, {Kind::Move, {3, 1}}}, ExpectedTouch{TouchPhase::Began, {3, 1}, {0, 0}}},
             {{}, ExpectedTouch{TouchPhase::Stationary, {3, 1}, {0, 0}}},
         }},
        {"TapWithinOneFrameShowsBeganThenEnded",
         {
             {{{Kind::Down, {30, 40}}, {Kind::Up, {32, 40}}}, ExpectedTouch{TouchPhase::Began, {30, 40}, {0, 0}}},
             {{}, ExpectedTouch{TouchPhase::Ended, {32, 40}, {2, 0}}},
             {{}, std::nullopt},
         }},
        {"MoveAfterUpIsIgnored",
         {
             {{{Kind::Down, {0, 0}}}, ExpectedTouch{TouchPhase::Began, {0, 0}, {0, 0}}},
             {{{Kind::Up, {1, 0}}, {Kind::Move, {50, 50}}}, ExpectedTouch{TouchPhase::Ended, {1, 0}, {1, 0}}},
         }},
        {"CanceledThenDropped",
         {
             {{{Kind::Down, {5, 5}}}, ExpectedTouch{TouchPhase::Began, {5, 5}, {0, 0}}},
             {{{Kind::Cancel, {}}, {Kind::Up, {6, 6}}}, ExpectedTouch{TouchPhase::Canceled, {5, 5}, {0, 0}}},
             {{}, std::nullopt},
         }},
        {"DownAgainReplacesAStaleTouch",
         {
             {{{Kind::Down, {5, 5}}}, ExpectedTouch{TouchPhase::Began, {5, 5}, {0, 0}}},
             {{{Kind::Down, {90, 90}}}, ExpectedTouch{TouchPhase::Began, {90, 90}, {0, 0}}},
         }},
        {"UpOrMoveOfAnUnknownFingerIsIgnored",
         {
             {{{Kind::Move, {1, 1}}, {Kind::Up, {1, 1}}}, std::nullopt},
         }},
    };
}

class InputPhaseTest : public testing::TestWithParam<PhaseCase> {
protected:
    // Input is static and would otherwise carry touches from one case into the next.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_P(InputPhaseTest, FollowsTheFingerFrameByFrame)
{
    constexpr int Finger = 3;
    const auto& frames = GetParam().frames;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // Adds the frame number to failure messages, as the checks below are the same lines for
        // every frame.
        SCOPED_TRACE("frame " + std::to_string(index));
        // Has to come before the actions: it ages the touches of the previous frame, and those
        // that just began would otherwise lose Began before being read.
        Input::BeginFrame();
        for (const auto& action : frames[index].actions) {
            switch (action.kind) {
            case Kind::Down: Input::TouchDown(Finger, action.position); break;
            case Kind::Move: Input::TouchMove(Finger, action.position); break;
            case Kind::Up: Input::TouchUp(Finger, action.position); break;
            case Kind::Cancel: Input::CancelTouches(); break;
            }
        }
        const auto& expected = frames[index].expected;
        if (!expected) {
            EXPECT_EQ(Input::TouchCount(), 0);
            // There is no touch to read, so the checks below are skipped and the replay goes on
            // with the next frame.
            continue;
        }
        // Stops the whole case on failure, since reading touch 0 makes no sense without exactly
        // one touch.
        ASSERT_EQ(Input::TouchCount(), 1);
        const Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.fingerId, Finger);
        EXPECT_EQ(touch.phase, expected->phase);
        EXPECT_EQ(touch.position, expected->position);
        EXPECT_EQ(touch.deltaPosition, expected->delta);
    }
}

// GoogleTest builds the test names from this function, so case names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Phases, InputPhaseTest, testing::ValuesIn(PhaseCases()),
                         [](const testing::TestParamInfo<PhaseCase>& info) { return info.param.name; });

class InputTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, TouchesKeepTheirOrderAndEachFingerItsOwnPhase)
{
    Input::BeginFrame();
    Input::TouchDown(0, {1, 1});
    Input::BeginFrame();
    Input::TouchDown(1, {2, 2});
    // Finger 0 went down a frame earlier and so reads Moved, while finger 1 reads Began in the
    // same frame.
    Input::TouchMove(0, {3, 1});

    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::BeginFrame();
    Input::TouchUp(0, {3, 1});
    // Drops the ended finger 0, and finger 1 slides from index 1 to 0. An index is therefore valid
    // for one frame only; a finger is followed by its fingerId.
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, TouchIndexOutOfRangeGivesACanceledTouch)
{
    Input::BeginFrame();
    Input::TouchDown(0, {1, 1});
    // With one touch, 0 is the only valid index; these two lie just outside on either side. The
    // result is a placeholder with finger -1, not a failure.
    for (int index : {-1, 1}) {
        const Touch touch = Input::GetTouch(index);
        EXPECT_EQ(touch.phase, TouchPhase::Canceled);
        EXPECT_EQ(touch.fingerId, -1);
    }
}

TEST_F(InputTest, MouseButtonEdgesLastOneFrame)
{
    Input::BeginFrame();
    Input::MouseMove({100, 200});
    Input::MouseButton(0, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 200}));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The button is already held, so another down must not create a second press edge.
    Input::MouseButton(0, true);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a repeated down is not a new press";

    // The press belongs to an earlier frame, so the release shows at once instead of being held
    // back.
    Input::MouseButton(0, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, ClickWithinOneFrameShowsDownThenUp)
{
    Input::BeginFrame();
    Input::MouseButton(0, true);
    // Press and release share a frame, so the release is postponed: the button still reads as
    // held, and a game polling once per frame cannot miss the click.
    Input::MouseButton(0, false);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // The postponed release arrives here and lasts for this frame only.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, UnknownMouseButtonsReadReleased)
{
    Input::BeginFrame();
    // Numbers below and above the known buttons are ignored when set and read as released.
    for (int button : {-1, 3, 7}) {
        Input::MouseButton(button, true);
        EXPECT_FALSE(Input::GetMouseButton(button));
        EXPECT_FALSE(Input::GetMouseButtonDown(button));
    }
}

}
