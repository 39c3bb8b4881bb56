#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace UiTests {
namespace {

using Alignment = Engine::VerticalLayoutGroup::ChildAlignment;
using Engine::Vector2;

constexpr float Tolerance = 1e-3f;

// A 400-wide list centred on the screen with its pivot at the top edge, so the top stays at y 1480.
class LayoutFixture : public UiFixture {
protected:
    LayoutFixture()
    {
        list = &MakeRect("List", MakeCanvas().Object(), {400.0f, 600.0f});
        list->pivot = {0.5f, 1.0f};
        group = &list->Object().AddComponent<Engine::VerticalLayoutGroup>();
        group->spacing = 5.0f;
        group->padding = {.left = 10.0f, .right = 20.0f, .top = 30.0f, .bottom = 40.0f};
        first = &MakeRect("First", list->Object(), {200.0f, 100.0f}, {123.0f, 456.0f});
        MakeRect("Skipped", list->Object(), {200.0f, 70.0f}).Object().SetActive(false);
        second = &MakeRect("Second", list->Object(), {100.0f, 50.0f});
        second->pivot = {0.0f, 0.0f};
        third = &MakeRect("Third", list->Object(), {380.0f, 80.0f});
        third->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        third->sizeDelta = {-20.0f, 80.0f};
    }

    static Vector2 TopLeft(const Engine::RectTransform& rect) { return rect.WorldCorners()[1]; }

    Engine::RectTransform* list = nullptr;
    Engine::VerticalLayoutGroup* group = nullptr;
    Engine::RectTransform* first = nullptr;
    Engine::RectTransform* second = nullptr;
    Engine::RectTransform* third = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
}

struct AlignmentCase {
    std::string name;
    Alignment alignment;
    // x of each child's left edge, then the top of the first child.
    float firstLeft;
    float secondLeft;
    float thirdLeft;
    float firstTop;
};

class LayoutAlignmentTest : public LayoutFixture, public ::testing::WithParamInterface<AlignmentCase> { };

// The list spans x 520..920; inside the padding 530..900, 370 wide. Children stack from y 1450 (below the
// 30 of top padding) when aligned to the top: heights 100, 50 and 80 with 5 between them, 240 in all.
TEST_P(LayoutAlignmentTest, StacksActiveChildrenTopDown)
{
    const AlignmentCase& c = GetParam();
    group->childAlignment = c.alignment;
    group->Arrange();
    ExpectNear(TopLeft(*first), {c.firstLeft, c.firstTop}, "first");
    ExpectNear(TopLeft(*second), {c.secondLeft, c.firstTop - 105.0f}, "second");
    ExpectNear(TopLeft(*third), {c.thirdLeft, c.firstTop - 160.0f}, "third");
    EXPECT_NEAR(third->LocalRect().width, 380.0f, Tolerance) << "a stretched child keeps its width";
}

// The 600-high list leaves 600 - 70 - 240 = 290 free inside its padding.
INSTANTIATE_TEST_SUITE_P(
    Alignments, LayoutAlignmentTest,
    ::testing::Values(AlignmentCase{"UpperLeft", Alignment::UpperLeft, 530.0f, 530.0f, 530.0f, 1450.0f},
                      AlignmentCase{"UpperCenter", Alignment::UpperCenter, 615.0f, 665.0f, 525.0f, 1450.0f},
                      AlignmentCase{"UpperRight", Alignment::UpperRight, 700.0f, 800.0f, 520.0f, 1450.0f},
                      AlignmentCase{"MiddleLeft", Alignment::MiddleLeft, 530.0f, 530.0f, 530.0f, 1305.0f},
                      AlignmentCase{"LowerLeft", Alignment::LowerLeft, 530.0f, 530.0f, 530.0f, 1160.0f}),
    [](const ::testing::TestParamInfo<AlignmentCase>& info) { return info.param.name; });

TEST_F(LayoutFixture, FitterSizesTheListToItsChildren)
{
    auto& fitter = list->Object().AddComponent<Engine::ContentSizeFitter>();
    EXPECT_FLOAT_EQ(fitter.PreferredHeight(), 30.0f + 100.0f + 5.0f + 50.0f + 5.0f + 80.0f + 40.0f);
    Engine::LayoutRebuilder::Rebuild(list->Object());
    EXPECT_FLOAT_EQ(list->LocalRect().height, 310.0f);
    EXPECT_NEAR(list->WorldCorners()[1].y, 1480.0f, Tolerance) << "the top stays at the pivot";
    ExpectNear(TopLeft(*third), {530.0f, 1290.0f}, "third");
    EXPECT_NEAR(third->WorldCorners()[0].y, 1480.0f - 310.0f + 40.0f, Tolerance) << "the bottom padding remains";
}

TEST_F(LayoutFixture, FramesKeepTheLayoutCurrent)
{
    list->Object().AddComponent<Engine::ContentSizeFitter>();
    Frame();
    EXPECT_FLOAT_EQ(list->LocalRect().height, 310.0f);
    second->sizeDelta.y = 150.0f;
    list->GetTransform().Find("Skipped")->Object().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(list->LocalRect().height, 310.0f + 100.0f + 70.0f + 5.0f);
}

TEST_F(LayoutFixture, NestedFittersSizeInnerListsFirst)
{
    auto& outerFitter = list->Object().AddComponent<Engine::ContentSizeFitter>();
    auto& inner = MakeRect("Inner", list->Object(), {370.0f, 10.0f});
    inner.Object().AddComponent<Engine::VerticalLayoutGroup>();
    inner.Object().AddComponent<Engine::ContentSizeFitter>();
    MakeRect("Row", inner.Object(), {100.0f, 60.0f});
    MakeRect("Row", inner.Object(), {100.0f, 60.0f});
    Engine::LayoutRebuilder::Rebuild(list->Object());
    EXPECT_FLOAT_EQ(inner.LocalRect().height, 120.0f);
    EXPECT_FLOAT_EQ(outerFitter.PreferredHeight(), 310.0f + 5.0f + 120.0f);
    EXPECT_FLOAT_EQ(list->LocalRect().height, 435.0f);
}

// The frame's layout is built with the drawing, after the updates; a press before it still meets the layout as
// it is at the press.
TEST_F(LayoutFixture, APressMeetsTheLayoutAsItIsNow)
{
    third->Object().AddComponent<Engine::Image>();
    std::vector<std::string> log;
    third->Object().AddComponent<RecordingHandler>().log = &log;
    Frame();
    // The second child grows by 100, which moves the third from 1210..1290 down to 1110..1190.
    second->sizeDelta.y = 150.0f;
    Events().PointerDown(Engine::EventSystem::MousePointerId, {700.0f, 1150.0f});
    EXPECT_EQ(log, (std::vector<std::string>{"Third:down"}));
}

// Game code reads positions in its updates (where flying coins land); they follow moves made since the layout.
TEST_F(LayoutFixture, PositionsReadBetweenLayoutsFollowTheMovesSinceThen)
{
    Frame();
    const Vector2 before = first->Position().XY();
    list->SetAnchoredPosition({-100.0f, 50.0f});
    ExpectNear(first->Position().XY(), before + Vector2{-100.0f, 50.0f}, "position");
    ExpectNear(TopLeft(*first), Vector2{530.0f - 100.0f, 1450.0f + 50.0f}, "corner");
}

}
}
