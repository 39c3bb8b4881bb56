/*
 * Feeds touches and wheel notches to a scroll view and checks where the top edge of its content
 * ends up. Each input frame is begun, given its events and then stepped, so the event system and
 * the scroll view see them as in a running game. Tests that need an exact resting place turn
 * inertia off; with it on, they check direction, limits and coming to rest. Later tests cover how
 * a press on a row is shared between the row and the list around it.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace UiTests {
namespace {

using Engine::Vector2;

constexpr float Tolerance = 1e-3f;
constexpr Vector2 Centre{720.0f, 1480.0f};
// The viewport spans y 1180..1780.
constexpr float ViewTop = 1780.0f;
constexpr float ViewBottom = 1180.0f;

// A 400 x 600 viewport with a list hanging from its top edge and a button at the top of the list.
class ScrollFixture : public UiFixture {
protected:
    ScrollFixture()
    {
        // The viewport needs an image because the content has none: a touch between rows lands on
        // this one.
        auto& viewImage = MakeImage("View", MakeCanvas().Object(), {400.0f, 600.0f});
        scroll = &viewImage.Object().AddComponent<Engine::ScrollView>();
        content = &MakeRect("Content", viewImage.Object(), {400.0f, 1500.0f});
        // Anchor and pivot both sit at the top edge, so an offset of zero puts the content's top
        // at ViewTop, and a change of height moves only its bottom.
        content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content->pivot = {0.5f, 1.0f};
        scroll->content = content;
        // Spans y 1580..1680 at the start, so a drag from Centre (y 1480) begins below the button
        // and a press at ViewTop - 150 hits its middle.
        auto& buttonImage = MakeImage("Row", content->Object(), {400.0f, 100.0f}, {0.0f, -150.0f});
        buttonImage.GetComponent<Engine::RectTransform>()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        buttonImage.Object().AddComponent<Engine::Button>().onClick.AddListener([this] { ++clicks; });
    }

    // Rises as the list scrolls towards its end.
    [[nodiscard]] float ContentTop() const { return content->WorldCorners()[1].y; }

    // A press at the point dragged by the offset over the given frames, then released.
    void Drag(Vector2 from, Vector2 offset, int frames = 1)
    {
        Engine::Input::BeginFrame();
        Engine::Input::TouchDown(1, from);
        runtime.Step();
        for (int frame = 1; frame <= frames; ++frame) {
            Engine::Input::BeginFrame();
            // Equal shares of the offset: 200 over 4 frames moves to 50, 100, 150 and 200.
            Engine::Input::TouchMove(1, from + offset * (static_cast<float>(frame) / static_cast<float>(frames)));
            runtime.Step();
        }
        // The release gets a frame of its own at the last position, so it adds no movement.
        Engine::Input::BeginFrame();
        Engine::Input::TouchUp(1, from + offset);
        runtime.Step();
    }

    Engine::ScrollView* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    int clicks = 0;
};

TEST_F(ScrollFixture, DraggingMovesTheContentWithTheFinger)
{
    scroll->inertia = false;
    Drag(Centre, {0.0f, 300.0f});
    // The full 300 counts; the distance used up by the drag threshold is not lost.
    EXPECT_NEAR(ContentTop(), ViewTop + 300.0f, Tolerance);
}

// The top may lie between ViewTop and ViewBottom plus the content's height. For 1500 that is
// 1780..2680, a travel of 900, so a drag of 2000 stops at 2680. Content of 300 is shorter than the
// viewport and has no travel at all.
struct ClampCase {
    std::string name;
    float contentHeight;
    float dragY;
    float expectedTop;
};

class ScrollClampTest : public ScrollFixture, public ::testing::WithParamInterface<ClampCase> { };

TEST_P(ScrollClampTest, KeepsTheContentInsideTheViewport)
{
    scroll->inertia = false;
    // The vertical anchors coincide, so this is the height itself.
    content->sizeDelta.y = GetParam().contentHeight;
    Drag(Centre, {0.0f, GetParam().dragY}, 4);
    EXPECT_NEAR(ContentTop(), GetParam().expectedTop, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollClampTest,
                         ::testing::Values(ClampCase{"PastTheEnd", 1500.0f, 2000.0f, ViewBottom + 1500.0f},
                                           ClampCase{"PastTheStart", 1500.0f, -400.0f, ViewTop},
                                           ClampCase{"WithinRange", 1500.0f, 500.0f, ViewTop + 500.0f},
                                           ClampCase{"ShorterThanTheViewport", 300.0f, 200.0f, ViewTop}),
                         [](const ::testing::TestParamInfo<ClampCase>& info) { return info.param.name; });

TEST_F(ScrollFixture, ReleasedContentGlidesThenStopsAtTheEnd)
{
    // Steady movement of 50 a frame, which leaves the list with speed when the finger lifts.
    Drag(Centre, {0.0f, 200.0f}, 4);
    const float released = ContentTop();
    EXPECT_GT(scroll->Velocity(), 0.0f);
    runtime.Step();
    EXPECT_GT(ContentTop(), released);
    // Long enough for the glide to die out or reach the end; either way the speed must be exactly
    // zero.
    runtime.StepSeconds(10.0);
    EXPECT_EQ(scroll->Velocity(), 0.0f);
    EXPECT_LE(ContentTop(), ViewBottom + 1500.0f + Tolerance);
    const float resting = ContentTop();
    runtime.Step();
    // Compared exactly, because a list at rest must not creep.
    EXPECT_EQ(ContentTop(), resting);
}

TEST_F(ScrollFixture, VerticalScrollingOffIgnoresDrags)
{
    scroll->vertical = false;
    Drag(Centre, {0.0f, 300.0f});
    EXPECT_NEAR(ContentTop(), ViewTop, Tolerance);
}

TEST_F(ScrollFixture, TapOnARowClicksItButADragDoesNot)
{
    const Vector2 onRow{720.0f, ViewTop - 150.0f};
    // The press and release both reach the button, as 4 pixels are too few to count as a drag.
    Drag(onRow, {0.0f, 4.0f});
    EXPECT_EQ(clicks, 1) << "a move within the drag threshold is still a tap";

    Drag(onRow, {0.0f, 30.0f}, 3);
    // Once the list has taken over the drag, the release must not click the row, even though it
    // began there.
    EXPECT_EQ(clicks, 1);
    // With inertia on, the exact place depends on the glide, so only a clear movement is asked
    // for.
    EXPECT_GT(ContentTop(), ViewTop + 4.0f);
}

}
}

namespace UiTests {
namespace {

// A row of the list that takes presses itself (as a hold-to-repeat button does) and lets drags pass.
class PressingRow : public Engine::Component, public Engine::PointerHandler {
public:
    std::vector<std::string> log;

    void OnPointerDown(const Engine::PointerEvent&) override { log.emplace_back("down"); }
    void OnPointerUp(const Engine::PointerEvent&) override { log.emplace_back("up"); }
    [[nodiscard]] bool HandlesPointerDown() const override { return true; }
    // Leaves the drag to a parent that handles it, here the scroll view, although the press stays
    // with the row.
    [[nodiscard]] bool HandlesDrag() const override { return false; }
};

TEST_F(ScrollFixture, DragFromARowThatTakesPressesScrollsFromWhereThePressBeganAndEndsTheRowsPress)
{
    scroll->inertia = false;
    const Vector2 onRow{720.0f, ViewTop - 150.0f};
    // Finds the row's image by its place on screen, so the handler is added to the object that the
    // press will hit.
    auto* row = Engine::EventSystem::Raycast(onRow);
    ASSERT_NE(row, nullptr);
    auto& pressing = row->Object().AddComponent<PressingRow>();
    Drag(onRow, {0.0f, 300.0f}, 3);
    EXPECT_NEAR(ContentTop(), ViewTop + 300.0f, Tolerance);
    // The row gets its "up" when the list takes over, and the real release must not send a second
    // one.
    EXPECT_EQ(pressing.log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(clicks, 0);

    // Released, the list is no longer held: a later drag on the list itself moves it again from there.
    Drag(Centre, {0.0f, 100.0f});
    EXPECT_NEAR(ContentTop(), ViewTop + 400.0f, Tolerance);
}

TEST_F(ScrollFixture, MouseWheelOverTheViewportGlidesTheContent)
{
    Engine::Input::BeginFrame();
    Engine::Input::MouseMove(Centre);
    Engine::Input::MouseWheel(-1.0f);
    runtime.Step();
    EXPECT_GT(scroll->Velocity(), 0.0f) << "a notch towards the user shows what lies below";
    // Begins a new input frame so the notch counts for one step only; the following seconds show
    // the glide alone.
    Engine::Input::BeginFrame();
    runtime.StepSeconds(5.0);
    // One notch glides about a fifth of the 600 px viewport.
    EXPECT_NEAR(ContentTop(), ViewTop + 120.0f, 12.0f);
    EXPECT_EQ(scroll->Velocity(), 0.0f);

    Engine::Input::BeginFrame();
    // Outside the viewport, which spans x 520..920 and y 1180..1780.
    Engine::Input::MouseMove({100.0f, 100.0f});
    Engine::Input::MouseWheel(-3.0f);
    runtime.Step();
    EXPECT_EQ(scroll->Velocity(), 0.0f) << "the wheel away from the viewport scrolls nothing";
}

TEST_F(ScrollFixture, MouseWheelWithoutInertiaStepsAndStaysInside)
{
    scroll->inertia = false;
    Engine::Input::BeginFrame();
    Engine::Input::MouseMove(Centre);
    // Without inertia the whole distance is covered in one step: 2 notches of 120 make 240.
    Engine::Input::MouseWheel(-2.0f);
    runtime.Step();
    EXPECT_NEAR(ContentTop(), ViewTop + 240.0f, Tolerance);
    Engine::Input::BeginFrame();
    // The pointer is still at Centre from the earlier frame. Five notches back would be 600, but
    // only 240 are left to the start, so the list stops there.
    Engine::Input::MouseWheel(5.0f);
    runtime.Step();
    EXPECT_NEAR(ContentTop(), ViewTop, Tolerance);
}

}
}
