/*
 * Checks the arithmetic that turns anchors, pivot, size delta, anchored position and scale into
 * screen points, and the conversion back. One table fixes the exact corners for each setting and
 * is used again for moving an element by its position. A second table repeats the round trip
 * between local and screen points on several screen sizes. The remaining tests cover a screen of
 * zero size and the scale factor held in the canvas's transform.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include <cmath>

namespace UiTests {
namespace {

using Engine::Vector2;

constexpr float Tolerance = 1e-3f;

// The settings are in the parent's units; the two expected corners are in screen pixels.
struct CornerCase {
    std::string name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    // Added to the span between the anchors. With anchors 0..1 in the 400 x 200 parent, {-20, -40}
    // gives 380 x 160; with both anchors at one point it is the size itself.
    Vector2 sizeDelta;
    // Offset of the pivot from the anchor point. For AnchoredTopLeft the anchor is the parent's
    // corner (520, 1580), so {5, -5} puts the element's top-left corner at (525, 1575).
    Vector2 anchoredPosition;
    // Applied about the pivot, which stays in place: 100 x 50 at scale 2 grows to 720..920 from a
    // corner pivot, but to 620..820 from a central one.
    float scale;
    // Shrinks both offset and size. At 0.5 an offset of 100 moves the centre by 50 to x 770, and a
    // width of 100 becomes 50, giving 745..795.
    float parentScale;
    Vector2 bottomLeft;
    Vector2 topRight;
};

// Inside a 400 x 200 parent centred on the reference-sized screen: it spans x 520..920, y 1380..1580.
class CornerTest : public UiFixture, public ::testing::WithParamInterface<CornerCase> {
protected:
    Engine::RectTransform& Build()
    {
        const CornerCase& c = GetParam();
        auto& parent = MakeRect("Parent", MakeCanvas().Object(), {400.0f, 200.0f});
        parent.GetTransform().SetLocalScale({c.parentScale, c.parentScale, 1.0f});
        auto& rect = MakeRect("Element", parent.Object(), c.sizeDelta, c.anchoredPosition);
        // The size delta passed to MakeRect keeps its numbers when the anchors change; only their
        // meaning shifts from size to margin.
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.pivot = c.pivot;
        rect.GetTransform().SetLocalScale({c.scale, c.scale, 1.0f});
        return rect;
    }
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
}

TEST_P(CornerTest, WorldCornersFollowAnchorsPivotAndScale)
{
    // Corners run clockwise from the bottom-left. The table holds two opposite ones, and the other
    // two follow because nothing is rotated.
    const auto corners = Build().WorldCorners();
    const CornerCase& c = GetParam();
    ExpectNear(corners[0], c.bottomLeft, "bottom-left");
    ExpectNear(corners[1], {c.bottomLeft.x, c.topRight.y}, "top-left");
    ExpectNear(corners[2], c.topRight, "top-right");
    ExpectNear(corners[3], {c.topRight.x, c.bottomLeft.y}, "bottom-right");
}

TEST_P(CornerTest, PositionIsThePivotAndMovesTheElement)
{
    auto& rect = Build();
    const auto before = rect.WorldCorners();
    const Engine::Vector3 pivot = rect.Position();
    // The move is given in screen pixels. Under the parent scaled by 0.5 it takes 60 and -140
    // parent units to move by 30 and -70, so a setter that skipped the parent's scale would fail
    // in that row.
    rect.SetPosition({pivot.x + 30.0f, pivot.y - 70.0f, 0.0f});
    ExpectNear(rect.Position().XY(), pivot.XY() + Vector2{30.0f, -70.0f}, "pivot");
    ExpectNear(rect.WorldCorners()[0], before[0] + Vector2{30.0f, -70.0f}, "moved corner");
}

// name, anchor min and max, pivot, size delta, anchored position, scale, parent's scale, then the expected
// bottom-left and top-right corners.
const CornerCase CornerCases[] = {
    {"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 50.0f}, {}, 1.0f, 1.0f,
     {670.0f, 1455.0f}, {770.0f, 1505.0f}},
    {"PivotAtCorner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 50.0f}, {10.0f, 20.0f}, 1.0f, 1.0f,
     {730.0f, 1500.0f}, {830.0f, 1550.0f}},
    {"StretchedWithMargins", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-20.0f, -40.0f}, {}, 1.0f, 1.0f,
     {530.0f, 1400.0f}, {910.0f, 1560.0f}},
    {"AnchoredTopLeft", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {100.0f, 50.0f}, {5.0f, -5.0f}, 1.0f, 1.0f,
     {525.0f, 1525.0f}, {625.0f, 1575.0f}},
    {"StretchedAcrossHangingFromPivot", {0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 60.0f}, {}, 1.0f, 1.0f,
     {520.0f, 1420.0f}, {920.0f, 1480.0f}},
    {"ScaledAboutCornerPivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 50.0f}, {}, 2.0f, 1.0f,
     {720.0f, 1480.0f}, {920.0f, 1580.0f}},
    {"ScaledAboutCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 50.0f}, {}, 2.0f, 1.0f,
     {620.0f, 1430.0f}, {820.0f, 1530.0f}},
    {"InsideScaledParent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 50.0f}, {100.0f, 0.0f}, 1.0f, 0.5f,
     {745.0f, 1467.5f}, {795.0f, 1492.5f}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CornerTest, ::testing::ValuesIn(CornerCases),
                         [](const ::testing::TestParamInfo<CornerCase>& info) { return info.param.name; });

struct ScreenCase {
    int width;
    int height;
    // The rows fit the square root of the width ratio times the height ratio against 1440 x 2960:
    // 2880 x 2960 gives sqrt(2 x 1), and 720 x 1480 gives sqrt(0.5 x 0.5) = 0.5.
    float scaleFactor;
};

class ScreenSizeTest : public UiFixture, public ::testing::WithParamInterface<ScreenCase> { };

TEST_P(ScreenSizeTest, ScreenAndLocalPointsConvertBothWays)
{
    const ScreenCase& c = GetParam();
    Engine::Screen::SetSize(c.width, c.height);
    auto& canvas = MakeCanvas();
    EXPECT_NEAR(canvas.ScaleFactor(), c.scaleFactor, 1e-4f);

    // Stretched anchors, an off-centre pivot and uneven scales on two levels make x and y differ
    // at each step, so a swapped axis or a skipped parent shows up.
    auto& panel = MakeRect("Panel", canvas.Object(), {-100.0f, 300.0f}, {40.0f, -60.0f});
    panel.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    panel.pivot = {0.25f, 0.75f};
    panel.GetTransform().SetLocalScale({1.5f, 0.5f, 1.0f});
    auto& element = MakeRect("Element", panel.Object(), {80.0f, 20.0f}, {-30.0f, 12.0f});
    element.GetTransform().SetLocalScale({0.8f, 1.2f, 1.0f});

    // The pivot, two opposite corners of the 80 x 20 element, and a point well outside it:
    // conversion is not limited to the rectangle.
    for (const Vector2 local : {Vector2{}, Vector2{40.0f, 10.0f}, Vector2{-40.0f, -10.0f}, Vector2{123.5f, -77.25f}}) {
        const auto screen = element.LocalPointToScreenPoint(local);
        // Has to stop the test on failure, since the value is dereferenced below.
        ASSERT_TRUE(screen.has_value());
        Vector2 back;
        ASSERT_TRUE(element.ScreenPointToLocalPoint(*screen, back));
        ExpectNear(back, local, "round trip");
    }
    const auto corners = element.WorldCorners();
    // The midpoint of opposite corners is the centre whatever the pivot.
    const Vector2 inside = (corners[0] + corners[2]) * 0.5f;
    EXPECT_TRUE(element.ContainsScreenPoint(inside));
    EXPECT_FALSE(element.ContainsScreenPoint(corners[2] + Vector2{1.0f, 1.0f}));
    // The element's pixel size scales with the canvas.
    EXPECT_NEAR(corners[2].x - corners[0].x, 80.0f * 0.8f * 1.5f * c.scaleFactor, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizeTest,
                         ::testing::Values(ScreenCase{1440, 2960, 1.0f}, ScreenCase{720, 1480, 0.5f},
                                           ScreenCase{1080, 2220, 0.75f},
                                           ScreenCase{2880, 2960, static_cast<float>(std::sqrt(2.0))}));

TEST_F(UiFixture, ScreenWithoutAreaConvertsNothing)
{
    auto& canvas = MakeCanvas();
    auto& image = MakeImage("Image", canvas.Object(), {100.0f, 100.0f});
    // The canvas and image are built on a normal screen first, so this also covers a screen that
    // loses its size while the interface exists.
    Engine::Screen::SetSize(0, 0);
    EXPECT_EQ(canvas.ScaleFactor(), 1.0f);
    // A marker value: a failed conversion must return false and leave the caller's point
    // untouched.
    Vector2 local{7.0f, 7.0f};
    EXPECT_FALSE(image.GetComponent<Engine::RectTransform>()->ScreenPointToLocalPoint({0.0f, 0.0f}, local));
    EXPECT_EQ(local, (Vector2{7.0f, 7.0f}));
    EXPECT_EQ(Engine::EventSystem::Raycast({0.0f, 0.0f}), nullptr);
    Frame();
    EXPECT_EQ(device->RectFillCount(), 0);
}

TEST_F(UiFixture, CanvasTransformCarriesTheScaleFactor)
{
    Engine::Screen::SetSize(720, 1480);
    auto& canvas = MakeCanvas();
    auto& element = MakeRect("Element", canvas.Object(), {100.0f, 100.0f}, {200.0f, 0.0f});
    EXPECT_EQ(canvas.GetTransform().LocalScale().x, 0.5f);
    // With the anchors at the parent's pivot, the transform's world position is the element's screen point.
    ExpectNear(element.GetTransform().Position().XY(), element.Position().XY(), "transform position");
    // Half of the 720 x 1480 screen is (360, 740), and the offset of 200 counts for 100 pixels at
    // scale 0.5.
    ExpectNear(element.Position().XY(), {460.0f, 740.0f}, "screen point");
}

}
}
