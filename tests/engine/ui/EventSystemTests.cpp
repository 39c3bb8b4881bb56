/*
 * Checks how presses, moves and releases travel from a pointer to buttons and handlers on a
 * canvas. Most tests feed the event system directly, and later ones go through the input layer and
 * let the runtime step pick the events up. Two fixtures set the scene: a pair of buttons that log
 * clicks by name, and nested handlers that write the events they receive to a shared log. The
 * order of the log entries is what the routing tests compare.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace UiTests {
namespace {

using Engine::Vector2;

constexpr Vector2 Centre{720.0f, 1480.0f};
// The buttons are 200 wide, so A covers offsets from -250 to -50 and B from 50 to 250, with a gap
// between them.
constexpr Vector2 OnA = Centre + Vector2{-150.0f, 0.0f};
constexpr Vector2 OnB = Centre + Vector2{150.0f, 0.0f};
// Far enough above to miss the buttons, which reach 100 from the centre, as well as the pad of the
// routing tests, which reaches 200.
constexpr Vector2 Nowhere = Centre + Vector2{0.0f, 600.0f};

// Two buttons side by side that log their clicks.
class ButtonsFixture : public UiFixture {
protected:
    ButtonsFixture()
    {
        // Images are placed relative to the centre of the canvas, so the screen position is turned
        // back into an offset.
        a = &MakeButton("A", OnA - Centre);
        b = &MakeButton("B", OnB - Centre);
    }

    Engine::Button& MakeButton(const std::string& name, Vector2 position)
    {
        auto& image = MakeImage(name, canvas, {200.0f, 200.0f}, position);
        auto& button = image.Object().AddComponent<Engine::Button>();
        // The name is captured by copy, because the reference parameter is gone by the time a
        // click arrives.
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    Engine::GameObject& canvas = MakeCanvas().Object();
    Engine::Button* a = nullptr;
    Engine::Button* b = nullptr;
    std::vector<std::string> clicks;
};

struct Gesture {
    std::string name;
    // The first point is the press and the last one the release, so the path needs at least one
    // point.
    std::vector<Vector2> path;
    std::vector<std::string> expectedClicks;
};

class ClickTest : public ButtonsFixture, public ::testing::WithParamInterface<Gesture> { };

TEST_P(ClickTest, ClicksOnlyWhenReleasedOverThePressedElement)
{
    const auto& path = GetParam().path;
    Events().PointerDown(0, path.front());
    // Moves also go to the last point, so the release happens where the pointer already is. A path
    // of one point makes no move at all.
    for (std::size_t i = 1; i < path.size(); ++i) {
        Events().PointerMove(0, path[i]);
    }
    Events().PointerUp(0, path.back());
    EXPECT_EQ(clicks, GetParam().expectedClicks);
}

// A click depends on the elements under the press and the release alone: wandering off and back
// still clicks A, while sliding onto A from outside does not.
const Gesture Gestures[] = {
    {"Tap", {OnA}, {"A"}},
    {"ReleasedOverAnotherButton", {OnA, OnB}, {}},
    {"ReleasedOverNothing", {OnA, Nowhere}, {}},
    {"PressedOverNothing", {Nowhere, OnA}, {}},
    {"WanderedAwayAndBack", {OnA, OnB, Nowhere, OnA}, {"A"}},
};

INSTANTIATE_TEST_SUITE_P(Gestures, ClickTest, ::testing::ValuesIn(Gestures),
                         [](const ::testing::TestParamInfo<Gesture>& info) { return info.param.name; });

TEST_F(ButtonsFixture, NonInteractableButtonSwallowsTheClick)
{
    std::vector<std::string> log;
    auto& parentHandler = canvas.AddComponent<RecordingHandler>();
    parentHandler.log = &log;
    // With presses off it still records clicks, so an empty log proves that the disabled button
    // kept the click from reaching its parent.
    parentHandler.takesPresses = false;
    a->SetInteractable(false);
    Events().PointerDown(0, OnA);
    Events().PointerUp(0, OnA);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(log.empty());

    // The same gesture clicks once the button is enabled again, which rules out a miss as the
    // reason for the empty lists above.
    a->SetInteractable(true);
    Events().PointerDown(0, OnA);
    Events().PointerUp(0, OnA);
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(ButtonsFixture, APressedButtonShowsItsPressedTintUntilReleased)
{
    Events().PointerDown(0, OnA);
    EXPECT_EQ(a->CurrentTint(), a->pressedColor);
    EXPECT_EQ(b->CurrentTint(), b->normalColor);
    // The pointer is now over B while A holds the press, and B must not light up. Releasing there
    // still has to give A its normal tint back.
    Events().PointerMove(0, OnB);
    EXPECT_EQ(b->CurrentTint(), b->normalColor);
    Events().PointerUp(0, OnB);
    EXPECT_EQ(a->CurrentTint(), a->normalColor);

    a->SetInteractable(false);
    Events().PointerDown(0, OnA);
    EXPECT_EQ(a->CurrentTint(), a->disabledColor);
    Events().PointerUp(0, OnA);
}

TEST_F(ButtonsFixture, GroupThatIsNotInteractableDisablesItsButtons)
{
    auto& group = a->Object().AddComponent<Engine::CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(a->IsInteractable());
    Events().PointerDown(0, OnA);
    Events().PointerUp(0, OnA);
    EXPECT_TRUE(clicks.empty());

    // The group still has interactable set to false, but a disabled group no longer counts, so the
    // button can be used again.
    group.SetEnabled(false);
    EXPECT_TRUE(a->IsInteractable());
}

TEST_F(ButtonsFixture, RemoveAllListenersKeepsTheSceneListeners)
{
    a->onClick.AddSceneListener([this] { clicks.push_back("scene"); });
    const auto extra = a->onClick.AddListener([this] { clicks.push_back("extra"); });
    a->onClick.RemoveListener(extra);
    // The remaining one is the listener added by MakeButton. Scene listeners are left out of this
    // count, and RemoveAllListeners leaves them in place.
    EXPECT_EQ(a->onClick.ListenerCount(), 1u);

    a->onClick.RemoveAllListeners();
    EXPECT_EQ(a->onClick.ListenerCount(), 0u);
    Events().PointerDown(0, OnA);
    Events().PointerUp(0, OnA);
    EXPECT_EQ(clicks, std::vector<std::string>{"scene"});
}

TEST_F(ButtonsFixture, DestroyingAButtonDropsEveryListener)
{
    // The two listeners hold copies of this pointer and raise its use count to 3. A count back at
    // 1 shows that both were released with the button.
    auto token = std::make_shared<int>(0);
    a->onClick.AddSceneListener([token] {});
    a->onClick.AddListener([token] {});
    Engine::Destroy(&a->Object());
    runtime.Step();
    EXPECT_EQ(token.use_count(), 1);
}

// A pad that takes presses, over a plain child image and beside a pad that only takes clicks.
class RoutingFixture : public UiFixture {
protected:
    // The decal lies at the centre and has no handler. The tap pad covers offsets 100 to 200 on
    // both axes, inside the corner of the big pad and away from the centre.
    RoutingFixture()
    {
        auto& padImage = MakeImage("Pad", canvas, {400.0f, 400.0f});
        pad = &padImage.Object().AddComponent<RecordingHandler>();
        pad->log = &log;
        MakeImage("Decal", padImage.Object(), {100.0f, 100.0f});
        auto& tapImage = MakeImage("Tap", padImage.Object(), {100.0f, 100.0f}, {150.0f, 150.0f});
        auto& tap = tapImage.Object().AddComponent<RecordingHandler>();
        tap.takesPresses = false;
        tap.log = &log;
    }

    Engine::GameObject& canvas = MakeCanvas().Object();
    RecordingHandler* pad = nullptr;
    std::vector<std::string> log;
};

TEST_F(RoutingFixture, PressOnAChildGoesToTheNearestHandlerAbove)
{
    // The topmost image here is the decal, so the press has to climb to the pad, its parent.
    Events().PointerDown(0, Centre);
    Events().PointerUp(0, Centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:up", "Pad:click"}));
}

TEST_F(RoutingFixture, DragStaysWithThePressedElementUntilRelease)
{
    Events().PointerDown(0, Centre);
    // Two drags are logged for three moves: these 4 units are too short to start one. The later
    // moves lie outside the pad and still go to it, and the release out there brings no click.
    Events().PointerMove(0, Centre + Vector2{4.0f, 0.0f});
    Events().PointerMove(0, Nowhere);
    Events().PointerMove(0, Nowhere + Vector2{0.0f, 30.0f});
    Events().PointerUp(0, Nowhere + Vector2{0.0f, 30.0f});
    // The first move stays within the drag threshold.
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:drag", "Pad:drag", "Pad:up"}));
}

TEST_F(RoutingFixture, PressAndClickMayGoToDifferentHandlers)
{
    const Vector2 onTap = Centre + Vector2{150.0f, 150.0f};
    // The tap pad refuses presses, so down and up go to the pad behind it, while the click goes to
    // the nearest handler that takes clicks.
    Events().PointerDown(0, onTap);
    Events().PointerUp(0, onTap);
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:up", "Tap:click"}));
}

TEST_F(RoutingFixture, CanceledPressSendsUpWithoutClick)
{
    Events().PointerDown(0, Centre);
    // The last argument cancels the press. The same release without it would end in a click.
    Events().PointerUp(0, Centre, true);
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:up"}));
}

TEST_F(RoutingFixture, HandlerDestroyedDuringThePressIsSkipped)
{
    Events().PointerDown(0, Centre);
    Engine::Destroy(&pad->Object());
    runtime.Step();
    // The pressed handler is gone, so moving and releasing must skip it without touching freed
    // memory, and the press must still be cleared at the end.
    Events().PointerMove(0, Nowhere);
    Events().PointerUp(0, Nowhere);
    EXPECT_EQ(log, std::vector<std::string>{"Pad:down"});
    EXPECT_FALSE(Events().IsPressed());
}

void BeginInputFrame() { Engine::Input::BeginFrame(); }

TEST_F(RoutingFixture, ReadsTheFirstTouchFromInput)
{
    BeginInputFrame();
    // A touch id other than 0 shows that the first finger is found by its order and not by its
    // number.
    Engine::Input::TouchDown(7, Centre);
    runtime.Step();
    BeginInputFrame();
    // 40 units are enough for a drag but stay on the pad, so the release still counts as a click.
    Engine::Input::TouchMove(7, Centre + Vector2{0.0f, 40.0f});
    runtime.Step();
    BeginInputFrame();
    Engine::Input::TouchUp(7, Centre + Vector2{0.0f, 40.0f});
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:drag", "Pad:up", "Pad:click"}));
}

// On a slow frame the end of one tap and the whole of the next can arrive together.
TEST_F(ButtonsFixture, ATapThatLandsInTheFrameThePreviousOneEndsStillClicks)
{
    BeginInputFrame();
    Engine::Input::TouchDown(0, OnA);
    runtime.Step();
    BeginInputFrame();
    // The first tap ends and a second finger goes down and up before the next step. Looking just
    // at the state at the end of the frame would miss the second tap.
    Engine::Input::TouchUp(0, OnA);
    Engine::Input::TouchDown(1, OnB);
    Engine::Input::TouchUp(1, OnB);
    runtime.Step();
    // One more frame without new input gives the second tap time to be handled before the clicks
    // are compared.
    BeginInputFrame();
    runtime.Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(RoutingFixture, ReadsTheMouseWhenNoFingerIsDown)
{
    BeginInputFrame();
    Engine::Input::MouseMove(Centre);
    Engine::Input::MouseButton(0, true);
    runtime.Step();
    BeginInputFrame();
    Engine::Input::MouseButton(0, false);
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:up", "Pad:click"}));
}

TEST_F(RoutingFixture, TellsWhetherThePointerOrATouchIsOverTheInterface)
{
    Engine::Input::MouseMove(Nowhere);
    EXPECT_FALSE(Engine::EventSystem::IsPointerOverUI());
    Engine::Input::MouseMove(Centre);
    EXPECT_TRUE(Engine::EventSystem::IsPointerOverUI());

    // The mouse still rests over the pad, but once a finger is down the first touch decides, and
    // that one is over nothing.
    Engine::Input::TouchDown(2, Nowhere);
    Engine::Input::TouchDown(5, Centre);
    EXPECT_FALSE(Engine::EventSystem::IsPointerOverUI()) << "the first touch, not the mouse, is the pointer";
    EXPECT_TRUE(Engine::EventSystem::IsPointerOverUI(5));
    EXPECT_FALSE(Engine::EventSystem::IsPointerOverUI(2));
    // No touch has this id, and an unknown id counts as not being over the interface.
    EXPECT_FALSE(Engine::EventSystem::IsPointerOverUI(9));
}

}
}
