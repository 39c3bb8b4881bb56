/*
 * Builds a small interface on a canvas and checks which graphic a raycast at a screen point
 * returns. Each table row carries its own builder, a point and the name of the object expected
 * there. The single test body makes the canvas, lets the row build on it, casts, and compares
 * names. No frame is run between building and casting, so the hit has to follow from the objects
 * as they stand at that moment.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"

#include <functional>

namespace UiTests {
namespace {

using Engine::Vector2;

// The screen's centre, where the canvas's origin lies at scale 1.
constexpr Vector2 Centre{720.0f, 1480.0f};

struct HitCase {
    std::string name;
    // Builds the interface; "Back" and "Front" overlap around the centre unless the case says otherwise.
    std::function<void(UiFixture&, Engine::GameObject& canvas)> build;
    // In screen pixels. The canvas has scale 1 here, so offsets from Centre are also canvas units.
    Vector2 point;
    // Empty when nothing should be hit.
    std::string expected;
};

class RaycastTest : public UiFixture, public ::testing::WithParamInterface<HitCase> {
public:
    // Hands over the fixture as well as the canvas, because a builder may need a further canvas,
    // as TwoCanvases does.
    void Build(Engine::GameObject& canvas) { GetParam().build(*this, canvas); }
};

// Back spans x 520..920 and Front x 720..920, so 50 right of the centre (770) lies in both and 150
// left of it (570) lies in Back alone. Front is made second, which puts it on top. Cases that
// change Front expect Back at 770 if the change lets the hit through.
void Overlapping(Engine::GameObject& canvas)
{
    UiFixture::MakeImage("Back", canvas, {400.0f, 400.0f});
    UiFixture::MakeImage("Front", canvas, {200.0f, 200.0f}, {100.0f, 0.0f});
}

// Gives Overlapping the signature that HitCase::build takes.
void OverlappingCase(UiFixture&, Engine::GameObject& canvas) { Overlapping(canvas); }

// A small "Upper" on the given canvas, raised to order 5, over a large "Lower" on a canvas made after it.
void TwoCanvases(UiFixture& fixture, Engine::GameObject& canvas)
{
    canvas.GetComponent<Engine::Canvas>()->sortingOrder = 5;
    UiFixture::MakeImage("Upper", canvas, {100.0f, 100.0f});
    // Lower is both larger and created later, so Upper can win at the centre only through its
    // canvas's sorting order. At 150 to the right Upper, 50 to each side, is out of reach and the
    // cast has to go on to this canvas.
    auto& lower = fixture.MakeCanvas("Lower canvas", 1).Object();
    UiFixture::MakeImage("Lower", lower, {400.0f, 400.0f});
}

std::string HitName(Vector2 point)
{
    // A miss gives null, which becomes an empty string so that hits and misses compare the same
    // way.
    const Engine::Graphic* hit = Engine::EventSystem::Raycast(point);
    return hit != nullptr ? hit->Object().Name() : "";
}

TEST_P(RaycastTest, FindsTheTopMostTarget)
{
    Engine::GameObject& canvas = MakeCanvas().Object();
    Build(canvas);
    EXPECT_EQ(HitName(GetParam().point), GetParam().expected);
}

const HitCase HitCases[] = {
    {"LaterSiblingOverEarlier", OverlappingCase, Centre + Vector2{50.0f, 0.0f}, "Front"},
    {"EarlierSiblingWhereOnlyItLies", OverlappingCase, Centre + Vector2{-150.0f, 0.0f}, "Back"},
    {"OutsideEverything", OverlappingCase, Centre + Vector2{0.0f, 300.0f}, ""},
    {"ChildOverParent",
     [](UiFixture&, Engine::GameObject& canvas) {
         auto& parent = UiFixture::MakeImage("Parent", canvas, {400.0f, 400.0f});
         UiFixture::MakeImage("Child", parent.Object(), {100.0f, 100.0f});
         // Comes last among the canvas's children but covers only 155..205 from the centre on both
         // axes, so it misses the point. A later sibling must not win where it does not lie.
         UiFixture::MakeImage("Sibling", canvas, {50.0f, 50.0f}, {180.0f, 180.0f});
     },
     Centre, "Child"},
    {"ChildReachesBeyondItsParent",
     [](UiFixture&, Engine::GameObject& canvas) {
         auto& parent = UiFixture::MakeImage("Parent", canvas, {100.0f, 100.0f});
         // Spans 250..350 right of the centre while its parent ends at 50: a plain parent does not
         // limit where its children can be hit.
         UiFixture::MakeImage("Child", parent.Object(), {100.0f, 100.0f}, {300.0f, 0.0f});
     },
     Centre + Vector2{300.0f, 0.0f}, "Child"},
    {"GroupNotBlockingLetsHitsThrough",
     [](UiFixture&, Engine::GameObject& canvas) {
         Overlapping(canvas);
         auto* front = canvas.GetTransform().Find("Front");
         front->Object().AddComponent<Engine::CanvasGroup>().blocksRaycasts = false;
     },
     Centre + Vector2{50.0f, 0.0f}, "Back"},
    {"GroupNotBlockingCoversItsChildren",
     [](UiFixture&, Engine::GameObject& canvas) {
         UiFixture::MakeImage("Back", canvas, {400.0f, 400.0f});
         auto& panel = UiFixture::MakeRect("Panel", canvas, {400.0f, 400.0f});
         // The group sits on a parent without a graphic, so Front is let through only if the
         // setting reaches down to descendants.
         panel.Object().AddComponent<Engine::CanvasGroup>().blocksRaycasts = false;
         UiFixture::MakeImage("Front", panel.Object(), {200.0f, 200.0f});
     },
     Centre, "Back"},
    {"GroupNotInteractableStillBlocks",
     [](UiFixture&, Engine::GameObject& canvas) {
         Overlapping(canvas);
         // Turning off interaction must not open a hole: the object still takes the hit instead of
         // passing it to Back.
         canvas.GetTransform().Find("Front")->Object().AddComponent<Engine::CanvasGroup>().interactable = false;
     },
     Centre + Vector2{50.0f, 0.0f}, "Front"},
    {"InactiveObject",
     [](UiFixture&, Engine::GameObject& canvas) {
         Overlapping(canvas);
         canvas.GetTransform().Find("Front")->Object().SetActive(false);
     },
     Centre + Vector2{50.0f, 0.0f}, "Back"},
    {"ChildOfInactiveObject",
     [](UiFixture&, Engine::GameObject& canvas) {
         UiFixture::MakeImage("Back", canvas, {400.0f, 400.0f});
         auto& panel = UiFixture::MakeRect("Panel", canvas, {400.0f, 400.0f});
         UiFixture::MakeImage("Front", panel.Object(), {200.0f, 200.0f});
         // Front's own active flag is untouched; it drops out because its parent is inactive.
         panel.Object().SetActive(false);
     },
     Centre, "Back"},
    {"DisabledImage",
     [](UiFixture&, Engine::GameObject& canvas) {
         Overlapping(canvas);
         // Only the component is switched off; the object stays active.
         canvas.GetTransform().Find("Front")->Object().GetComponent<Engine::Image>()->SetEnabled(false);
     },
     Centre + Vector2{50.0f, 0.0f}, "Back"},
    {"NotARaycastTarget",
     [](UiFixture&, Engine::GameObject& canvas) {
         Overlapping(canvas);
         canvas.GetTransform().Find("Front")->Object().GetComponent<Engine::Image>()->raycastTarget = false;
     },
     Centre + Vector2{50.0f, 0.0f}, "Back"},
    {"TransparentImageStillCatches",
     [](UiFixture&, Engine::GameObject& canvas) {
         Overlapping(canvas);
         // Hits go by the rectangle and not by the colour, so a clear image can serve as an
         // invisible touch area.
         canvas.GetTransform().Find("Front")->Object().GetComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
     },
     Centre + Vector2{50.0f, 0.0f}, "Front"},
    {"HigherCanvasWinsThoughCreatedFirst", TwoCanvases, Centre, "Upper"},
    {"LowerCanvasWhereTheHigherHasNothing", TwoCanvases, Centre + Vector2{150.0f, 0.0f}, "Lower"},
    {"ContentOutsideTheScrollViewport",
     [](UiFixture&, Engine::GameObject& canvas) {
         UiFixture::MakeImage("Back", canvas, {1000.0f, 1000.0f});
         auto& view = UiFixture::MakeImage("View", canvas, {200.0f, 200.0f});
         // Keeps the viewport's own image out of the result, leaving Content and Back as the
         // candidates.
         view.raycastTarget = false;
         auto& scroll = view.Object().AddComponent<Engine::ScrollView>();
         // Reaches 400 above the centre, so the point at 300 lies inside it but outside the
         // viewport, which ends at 100. The cast must treat the overhang as cut off and fall to
         // Back.
         auto& content = UiFixture::MakeImage("Content", view.Object(), {200.0f, 800.0f});
         scroll.content = content.Object().GetComponent<Engine::RectTransform>();
     },
     Centre + Vector2{0.0f, 300.0f}, "Back"},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RaycastTest, ::testing::ValuesIn(HitCases),
                         [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

}
}
