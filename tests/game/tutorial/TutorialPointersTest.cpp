/*
 * Checks where the tutorial's visual aids appear: the cutout around a control, the pointing hand
 * and the ghost units that mark placement spots. Expected positions are worked out from the live
 * rectangles of the controls rather than from fixed coordinates, so they follow the layout. Sizes
 * read from world corners include the canvas scale, while sizeDelta does not, and the tests
 * convert between the two where they compare them.
 */
#include "tests/game/tutorial/TutorialFixture.h"

#include "content/ui/UiFactory.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "game/tutorial/TutorialPointer.h"
#include "tests/support/LogCapture.h"

#include <cmath>

namespace GameTests {
namespace {

// Tolerance for comparing positions and sizes on screen, where rounding may shift a value
// slightly.
constexpr float Pixel = 1.0f;

Engine::RectTransform& RectOf(const Engine::GameObject& object) { return *object.GetComponent<Engine::RectTransform>(); }

// Corners 0 and 2 are opposite, lowest and highest on both axes, so their difference gives width
// and height with the canvas scale included.
Engine::Vector2 SizeOf(const Engine::GameObject& object)
{
    const auto corners = RectOf(object).WorldCorners();
    return corners[2] - corners[0];
}

// The object must sit under a canvas, because the result of the lookup is dereferenced unchecked.
float CanvasScale(const Engine::GameObject& object) { return Engine::Canvas::Of(object)->ScaleFactor(); }

class TutorialPointersTest : public TutorialFixture {
protected:
    [[nodiscard]] static Tutorial::PlacementPointer& Placement() { return *Tutor().placementPointer.Get(); }
    // Reads the ghost's own flag, so a hidden parent does not matter. The index must be 0 to 2.
    [[nodiscard]] static bool GhostShown(int index)
    {
        return Placement().dummyUnits[static_cast<std::size_t>(index)]->Object().ActiveSelf();
    }
    [[nodiscard]] static Engine::GameObject& Hand() { return Tutor().tutorialPointer->Object(); }
};

TEST_F(TutorialPointersTest, TheCutoutCoversTheHighlightedControl)
{
    const Engine::GameObject& pawn = Objects().pawnButton->Object();
    const Engine::GameObject& cutout = Highlight().Object();
    EXPECT_NEAR(CentreOf(cutout).x, CentreOf(pawn).x, Pixel);
    EXPECT_NEAR(CentreOf(cutout).y, CentreOf(pawn).y, Pixel);
    // The cutout takes the control's size rounded to whole units, so the expected value is rounded
    // as well.
    EXPECT_NEAR(SizeOf(cutout).x, std::round(SizeOf(pawn).x), Pixel);
    EXPECT_NEAR(SizeOf(cutout).y, std::round(SizeOf(pawn).y), Pixel);
}

TEST_F(TutorialPointersTest, TheUpgradeCutoutIsTheTwoCardsBoxWithAMarginAndTheHandPointsAtTheFourthRow)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheUpgradeLessonAfterARestart());
    const auto& cards = Grid()->contentRectTransform->Object().Children();
    const auto first = RectOf(*cards[0]).WorldCorners();
    const auto second = RectOf(*cards[1]).WorldCorners();
    // Width and height of the smallest box around both cards, whichever of them reaches further on
    // a side.
    const float width = std::max(first[2].x, second[2].x) - std::min(first[0].x, second[0].x);
    const float height = std::max(first[2].y, second[2].y) - std::min(first[0].y, second[0].y);
    const Engine::GameObject& cutout = Highlight().Object();
    const float scale = CanvasScale(cutout);
    // Dividing by the scale turns screen size into canvas units before the margin is added. A box
    // 600 wide at scale 2 gives 600 / 2 + 20 = 320.
    EXPECT_NEAR(RectOf(cutout).sizeDelta.x, width / scale + 20.0f, 0.01f);
    EXPECT_NEAR(RectOf(cutout).sizeDelta.y, height / scale + 20.0f, 0.01f);
    EXPECT_NEAR(CentreOf(cutout).y, (std::max(first[2].y, second[2].y) + std::min(first[0].y, second[0].y)) * 0.5f, Pixel);

    ASSERT_TRUE(Hand().ActiveInHierarchy());
    const Engine::Vector3 row = RectOf(Grid()->allContainers[3]->Object()).Position();
    const Engine::Vector2 offset = Tutor().tutorialPointer->GetScaledPointerOffset();
    const Engine::Vector3 hand = RectOf(Hand()).Position();
    // The hand is shifted from the row by a fraction of the scaled offset. With an offset of (50,
    // 50) that adds 60 to x and takes 40 from y.
    EXPECT_NEAR(hand.x, row.x + 1.2f * offset.x, Pixel);
    EXPECT_NEAR(hand.y, row.y - 0.8f * offset.y, Pixel);
}

TEST_F(TutorialPointersTest, AnUpgradePanelWithASingleCardKeepsTheCutoutButStillReportsItsTrigger)
{
    // A panel with a single child, one short of the two cards the cutout is built around.
    auto& panel = Content::UiFactory::Element(*Tutor().tutorialStuffContainer, "One Card", Content::Placement::Stretch());
    static_cast<void>(Content::UiFactory::Element(panel, "Card", Content::Placement::At({0.5f, 0.5f}, {}, {400.0f, 200.0f})));
    const Engine::Vector2 before = RectOf(Highlight().Object()).sizeDelta;
    TestSupport::LogCapture log;
    Highlight().HighlightObject(&panel, "OnUpgradeMenu", true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Not enough items in the upgrade panel to highlight."));
    EXPECT_EQ(RectOf(Highlight().Object()).sizeDelta, before);
    // The trigger is set although the cutout kept its size, so the lesson can still react to it.
    EXPECT_EQ(Shown(), "OnUpgradeMenu");

    // Without a rectangle there is nothing to point at. Unlike the single card, this case clears
    // the trigger.
    Highlight().HighlightObject(&Engine::GameObject::Create("No Rect"), "PawnSelected", false);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Highlighted object does not have a RectTransform component."));
    EXPECT_EQ(Highlight().CurrentEventTrigger(), "");
}

TEST_F(TutorialPointersTest, TheBattleButtonHandSitsAtOnceAndTwoFifthsTheButtonsX)
{
    TapHighlight();
    TapGhost(0);
    TapHighlight();
    TapGhost(1);
    TapGhost(2);
    ASSERT_TRUE(Hand().ActiveInHierarchy());
    const Engine::Vector3 button = RectOf(Objects().battleButton->Object()).Position();
    const Engine::Vector3 hand = RectOf(Hand()).Position();
    // The factor applies to the button's x position, not to its width: a button at x = 1000 puts
    // the hand at 1400.
    EXPECT_NEAR(hand.x, 1.4f * button.x, Pixel);
    EXPECT_NEAR(hand.y, button.y, Pixel);
}

// Index i shows ghost i and hides ghost i - 1. From 3 on no ghost is left and the hand goes too,
// and the first flag hides everything whatever the index.
TEST_F(TutorialPointersTest, GhostUnitsFollowThePlacementIndex)
{
    struct Case {
        int index;
        bool first;
        std::vector<bool> ghosts;
        bool hand;
    };
    const Case cases[] = {
        {0, false, {true, false, false}, true},
        {1, false, {false, true, false}, true},
        {2, false, {false, false, true}, true},
        {3, false, {false, false, false}, false},
        {4, false, {false, false, false}, false},
        {1, true, {false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        for (const auto& ghost : Placement().dummyUnits) {
            ghost->Object().SetActive(false);
        }
        if (c.first) {
            // The first case starts with ghost 0 visible, so the call has to hide it.
            Placement().dummyUnits[0]->Object().SetActive(true);
        } else if (c.index > 0 && c.index <= 3) {
            // Shows the ghost of the previous placement, as it would be in play. For index 3 that
            // is ghost 2, which the call must hide without showing another.
            Placement().dummyUnits[static_cast<std::size_t>(c.index - 1)]->Object().SetActive(true);
        }
        // Starts hidden, so a visible hand afterwards can only come from the call.
        Placement().pointerRect->Object().SetActive(false);
        Placement().ShowPlacementAnimation(c.index, c.first);
        for (int ghost = 0; ghost < 3; ++ghost) {
            EXPECT_EQ(GhostShown(ghost), c.ghosts[static_cast<std::size_t>(ghost)]) << "ghost " << ghost;
        }
        EXPECT_EQ(Placement().pointerRect->Object().ActiveSelf(), c.hand);
    }
}

TEST_F(TutorialPointersTest, TheGhostUnitsStandOnPlaceablePoints)
{
    for (const auto& ghost : Placement().dummyUnits) {
        // The ghosts live on the canvas, so their centre is converted to the battlefield before
        // asking whether a unit may stand there. The local name hides the fixture's world within
        // this loop.
        const Engine::Vector3 world = Objects().mainCamera->ScreenToWorldPoint(CentreOf(ghost->Object()));
        EXPECT_TRUE(Battle().IsPlaceable({world.x, world.y, 0.0f})) << world.x << ", " << world.y;
    }
}

TEST_F(TutorialPointersTest, TheDeletionHandHidesWithoutAPlacedUnitAndThePulseRunsWhileFrozen)
{
    ASSERT_TRUE(Battle().playerUnits.empty());
    // Shown by hand first, otherwise the check that the call hides it would prove nothing.
    Hand().SetActive(true);
    Tutor().tutorialPointer->ShowDeletionAnimation();
    EXPECT_FALSE(Hand().ActiveSelf());

    Hand().SetActive(true);
    Tutor().tutorialPointer->ShowClickAnimation({300.0f, 300.0f});
    Engine::Time::SetTimeScale(0.0f);
    world->Step(10);
    // The pulse is sampled after exactly ten steps, so the step count and this threshold belong
    // together.
    EXPECT_GT(Hand().GetTransform().LocalScale().x, 1.05f) << "the tap pulse runs in real time";
}

}
}
