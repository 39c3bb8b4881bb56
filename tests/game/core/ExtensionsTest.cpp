/*
 * Exercises the helpers in Core::Extensions, from number formatting and shuffling to operations on
 * live scene objects. Tests that draw random values seed Engine::Random first, so a run repeats
 * the same sequence. The scene tests share a fixture that owns a runtime and a log capture, and
 * they step the runtime by hand so that deferred destruction, tweens and delayed calls take effect
 * at known moments. Bad input shows up as warnings or errors in the captured log, which the tests
 * compare by text or by count.
 */
#include "game/core/Extensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Enums.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

struct NumberCase {
    std::int64_t number;
    const char* expected;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// NumberCase. Without it a failing case would be printed as raw bytes instead of its number.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.number; }

class FormatNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumberTest, RoundsThousandsDown)
{
    EXPECT_EQ(Core::Extensions::FormatNumber(GetParam().number), GetParam().expected) << GetParam().number;
}

// Values below 1000, negative ones included, are printed unchanged. From 1000 up the number is
// cut, not rounded, to two decimals of a thousand: 1999 is 1.999 thousand and gives "1.99K". There
// is no larger unit, so a million stays "1000.00K". The largest int64 rules out going through a
// double, which has no fractional digits left near 9.2e15 and would lose the ".80".
INSTANTIATE_TEST_SUITE_P(Table, FormatNumberTest,
                         testing::Values(NumberCase{0, "0"}, NumberCase{999, "999"}, NumberCase{-5, "-5"},
                                         NumberCase{-5000, "-5000"}, NumberCase{1000, "1.00K"}, NumberCase{1009, "1.00K"},
                                         NumberCase{1010, "1.01K"}, NumberCase{1234, "1.23K"}, NumberCase{1999, "1.99K"},
                                         NumberCase{1'000'000, "1000.00K"},
                                         NumberCase{std::numeric_limits<std::int64_t>::max(), "9223372036854775.80K"}));

TEST(ReverseInPlace, SwapsAroundTheMiddle)
{
    // Lengths 0 to 4 cover the empty list, a single element, and both an odd and an even middle.
    const std::vector<std::vector<int>> cases{{}, {1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}};
    // Each list is taken by copy, because the helper changes it in place and the table is const.
    for (auto list : cases) {
        auto expected = list;
        std::reverse(expected.begin(), expected.end());
        Core::Extensions::ReverseInPlace(list);
        EXPECT_EQ(list, expected);
    }
    // std::vector<bool> hands out proxy objects instead of bool&, so this case holds the helper to
    // a swap that also works through proxies.
    std::vector<bool> flags{true, false, false};
    Core::Extensions::ReverseInPlace(flags);
    EXPECT_EQ(flags, (std::vector<bool>{false, false, true}));
}

// Reseeds the shared generator on each call, so the result depends only on the seed and the count
// and two calls can be compared.
std::vector<int> ShuffledWithSeed(std::uint64_t seed, int count)
{
    std::vector<int> list(static_cast<std::size_t>(count));
    std::iota(list.begin(), list.end(), 0);
    Engine::Random::InitState(seed);
    Core::Extensions::Shuffle(list);
    return list;
}

TEST(Shuffle, SameSeedGivesTheSameOrder)
{
    const auto first = ShuffledWithSeed(42, 20);
    EXPECT_EQ(ShuffledWithSeed(42, 20), first);
    EXPECT_NE(ShuffledWithSeed(43, 20), first);
    // Sorting must give back 0 to 19, which shows that the shuffle only moves elements and neither
    // loses nor repeats one.
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(20);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
}

// An off-by-one in the draw (from 0 to n - 2, or swapping with n) shows as missing or lopsided orders.
TEST(Shuffle, EveryOrderOfThreeIsEquallyLikely)
{
    // The fixed seed makes the counts below the same on each run, so the tolerance can't fail by
    // chance now and then.
    Engine::Random::InitState(7);
    std::map<std::vector<int>, int> seen;
    constexpr int Draws = 6000;
    for (int i = 0; i < Draws; ++i) {
        std::vector<int> list{0, 1, 2};
        Core::Extensions::Shuffle(list);
        ++seen[list];
    }
    // Three elements have 3! = 6 orders. A shuffle that never left an element in its place would
    // reach just 2 of them and fail here.
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // Each order is expected 6000 / 6 = 1000 times. The standard deviation is about 29, so a
        // margin of 150 is roughly five deviations wide.
        EXPECT_NEAR(count, Draws / 6, 150);
    }
}

TEST(RandomElement, EmptyListWarnsAndGivesTheDefault)
{
    TestSupport::LogCapture log;
    // The default is a value-initialised element, which for int is 0.
    EXPECT_EQ(Core::Extensions::RandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning), (std::vector<std::string>{"List is empty. Returning default value."}));

    Engine::Random::InitState(3);
    const std::vector<int> list{4, 5, 6};
    std::vector<int> drawn;
    // With three elements and 60 draws, the chance of missing a given one is (2/3)^60, far below
    // one in a billion.
    for (int i = 0; i < 60; ++i) {
        drawn.push_back(Core::Extensions::RandomElement(list));
    }
    for (const int value : list) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), value), drawn.end()) << value;
    }
    // Still the one warning from the empty list: drawing from a filled list logs none.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u);
}

TEST(GetRandomEnumValue, DrawsEveryDeclaredValueAndNoOther)
{
    Engine::Random::InitState(11);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // Desert is passed on each call, yet all the values are expected back, so the argument
        // supplies the enum type and doesn't steer the result.
        seen.insert(static_cast<int>(Core::Extensions::GetRandomEnumValue(Core::Enums::Map::Desert)));
    }
    EXPECT_EQ(seen.size(), 17u);
    // The set is ordered, so its first and last entries are the smallest and largest numbers
    // drawn. Together with the count of 17 they catch a draw outside the declared range.
    EXPECT_EQ(*seen.begin(), static_cast<int>(Core::Enums::Map::Tutorial));
    EXPECT_EQ(*seen.rbegin(), static_cast<int>(Core::Enums::Map::Endless));
}

// Base for tests that need a live scene. The screen size is static state that a test may change,
// so it is read when the fixture is built and put back in the destructor body, which runs while
// the runtime member still exists.
class ExtensionsSceneTest : public testing::Test {
protected:
    ~ExtensionsSceneTest() override { Engine::Screen::SetSize(_width, _height); }

    Engine::Runtime _runtime;
    // Declared after the runtime, so capturing starts once the runtime has been constructed and
    // messages from its start-up don't enter the counts.
    TestSupport::LogCapture _log;

private:
    int _width = Engine::Screen::Width();
    int _height = Engine::Screen::Height();
};

TEST_F(ExtensionsSceneTest, DestroyElementsOnAnEmptyListWarns)
{
    std::vector<Engine::Handle<Engine::GameObject>> objects;
    Core::Extensions::DestroyElements(objects);
    EXPECT_TRUE(objects.empty());
    EXPECT_EQ(_log.Texts(Engine::LogLevel::Warning), (std::vector<std::string>{"List is empty. Returning default value."}));
}

TEST_F(ExtensionsSceneTest, DestroyElementsDestroysAndEmptiesTheList)
{
    Engine::Handle<Engine::GameObject> first(Engine::GameObject::Create("First"));
    Engine::Handle<Engine::GameObject> second(Engine::GameObject::Create("Second"));
    // The null entry must be skipped silently; the test ends by requiring that no warning was
    // logged.
    std::vector<Engine::Handle<Engine::GameObject>> objects{first, second, nullptr};
    Core::Extensions::DestroyElements(objects);
    EXPECT_TRUE(objects.empty());
    // Destruction is deferred to the end of the frame, so the handles turn false only after a
    // step.
    _runtime.Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(_log.Texts(Engine::LogLevel::Warning).size(), 0u);
}

// The children's tweens end without completing: no completion runs and nothing jumps to its end value.
TEST_F(ExtensionsSceneTest, DestroyAllChildrenStopsTheirTweensAndKeepsTheParent)
{
    auto& parent = Engine::GameObject::Create("Parent");
    std::vector<Engine::Handle<Engine::GameObject>> children;
    std::vector<Engine::Tween> tweens;
    int completed = 0;
    for (const char* name : {"A", "B", "C"}) {
        auto& child = Engine::GameObject::Create(name, &parent.GetTransform());
        // Handles are kept because they can be tested after the objects are gone, when plain
        // references would dangle.
        children.emplace_back(child);
        tweens.push_back(Engine::Tweens::Move(child.GetTransform(), {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completed; }));
    }
    auto parentTween = Engine::Tweens::Move(parent.GetTransform(), {0.0f, 5.0f, 0.0f}, 0.5f);
    // After 0.1 s the one-second tweens are only part of the way to x = 10, so a jump to the end
    // value would show against the position saved next.
    _runtime.StepSeconds(0.1);
    const float before = children[0]->GetTransform().Position().x;

    Core::Extensions::DestroyAllChildren(parent.GetTransform());
    // The tweens must already be inactive before the next step. The children themselves can still
    // be read here, as their destruction is pending.
    for (const auto& tween : tweens) {
        EXPECT_FALSE(tween.IsActive());
    }
    EXPECT_EQ(children[0]->GetTransform().Position().x, before);
    EXPECT_TRUE(parentTween.IsActive());
    // One second exceeds what was left of the child tweens (0.9 s) and of the parent's (0.4 s). A
    // child tween that had survived would therefore have completed and raised the counter.
    _runtime.StepSeconds(1.0);

    EXPECT_EQ(completed, 0);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
    for (const auto& child : children) {
        EXPECT_FALSE(child);
    }
    // The parent's own tween was left alone and has reached its end value.
    EXPECT_FLOAT_EQ(parent.GetTransform().Position().y, 5.0f);
}

TEST_F(ExtensionsSceneTest, ObjectBehindTheCameraIsNotVisible)
{
    Engine::Screen::SetSize(1000, 2000);
    auto& cameraObject = Engine::GameObject::Create("Camera");
    // The camera looks along +z from z = -10. In the table below, z = -20 is therefore behind it
    // and z = -10 lies in its own plane; neither counts as visible, although x and y are centred.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // The orthographic size is half the view height. At 1000 x 2000 pixels the aspect is 0.5, so
    // the half width is 4 * 0.5 = 2.
    camera.orthographicSize = 4.0f;
    auto& target = Engine::GameObject::Create("Target");

    struct Case {
        Engine::Vector3 position;
        bool visible;
    };
    // The view is 4 wide and 8 high around (0, 0); its edges count as inside.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true},     {{2.0f, 4.0f, 0.0f}, true},   {{-2.0f, -4.0f, 5.0f}, true},
        {{2.1f, 0.0f, 0.0f}, false},    {{0.0f, -4.1f, 0.0f}, false}, {{0.0f, 0.0f, -20.0f}, false},
        {{0.0f, 0.0f, -10.0f}, false},
    };
    for (const Case& c : cases) {
        target.GetTransform().SetPosition(c.position);
        EXPECT_EQ(Core::Extensions::IsObjectVisibleOnScreen(camera, target), c.visible)
            << c.position.x << ", " << c.position.y << ", " << c.position.z;
    }
}

TEST_F(ExtensionsSceneTest, LookAt2DTurnsTheXAxisToTheTarget)
{
    auto& object = Engine::GameObject::Create("Turret");
    object.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    struct Case {
        Engine::Vector3 target;
        float degrees;
    };
    // The angles follow from the offset to the object at (1, 1): target (2, 2) gives (1, 1) and 45
    // degrees, while (1, 0) gives (0, -1) and -90, not 270. The fourth target is the object's own
    // position and must give 0. As it comes right after -90, this also shows that the rotation is
    // set anew and not kept or added to.
    const Case cases[] = {{{2.0f, 2.0f, 0.0f}, 45.0f},
                          {{0.0f, 1.0f, 0.0f}, 180.0f},
                          {{1.0f, 0.0f, 0.0f}, -90.0f},
                          {{1.0f, 1.0f, 0.0f}, 0.0f},
                          {{1.0f - 1.7320508f, 2.0f, 0.0f}, 150.0f}};
    for (const Case& c : cases) {
        Core::Extensions::LookAt2D(object.GetTransform(), c.target);
        EXPECT_NEAR(object.GetTransform().Rotation(), c.degrees, 1e-3f) << c.target.x << ", " << c.target.y;
    }
}

TEST_F(ExtensionsSceneTest, ResetAndMatchTransforms)
{
    // The parent is moved and turned so that world and local values differ for the child; with a
    // parent at the origin, mixing them up would go unnoticed.
    auto& parent = Engine::GameObject::Create("Parent");
    parent.GetTransform().SetPosition({5.0f, 5.0f, 0.0f});
    parent.GetTransform().SetRotation(30.0f);
    auto& child = Engine::GameObject::Create("Child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    child.GetTransform().SetLocalScale({3.0f, 3.0f, 1.0f});

    // Position and rotation are reset in world space, so the child ends at the world origin
    // although its parent sits at (5, 5). Scale is reset as local scale.
    Core::Extensions::ResetTransform(child.GetTransform());
    // World values pass through the parent's 30-degree rotation, hence the tolerance; the local
    // scale is compared exactly.
    EXPECT_NEAR(child.GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(child.GetTransform().Position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(child.GetTransform().Rotation(), 0.0f, 1e-4f);
    EXPECT_EQ(child.GetTransform().LocalScale(), Engine::Vector3::One());

    auto& other = Engine::GameObject::Create("Other");
    other.GetTransform().SetPosition({-2.0f, 7.0f, 1.0f});
    other.GetTransform().SetRotation(-45.0f);
    other.GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
    // Position and rotation are matched in world space, through the turned parent, while scale is
    // copied as local scale.
    Core::Extensions::MatchPosition(child.GetTransform(), other.GetTransform());
    Core::Extensions::MatchRotation(child.GetTransform(), other.GetTransform());
    Core::Extensions::MatchScale(child.GetTransform(), other.GetTransform());
    EXPECT_NEAR(child.GetTransform().Position().x, -2.0f, 1e-4f);
    EXPECT_NEAR(child.GetTransform().Position().y, 7.0f, 1e-4f);
    EXPECT_NEAR(child.GetTransform().Rotation(), -45.0f, 1e-4f);
    EXPECT_EQ(child.GetTransform().LocalScale(), (Engine::Vector3{2.0f, 0.5f, 1.0f}));

    // In contrast to ResetTransform, this works in local space and puts the child at its parent's
    // origin.
    Core::Extensions::ResetLocalPosition(child.GetTransform());
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Engine::Vector3{}));
}

TEST_F(ExtensionsSceneTest, SetActiveDelayedWaitsInScaledTime)
{
    auto& object = Engine::GameObject::Create("Panel");
    // SetActiveDelayed needs some component on the object; the image is there to provide one.
    object.AddComponent<Engine::Image>();
    Core::Extensions::SetActiveDelayed(object, false, 0.5f);
    // At half speed the 0.5 s delay takes 1.0 s of stepped time. After 0.9 s only 0.45 s has
    // counted and the panel is still active; after 1.1 s it is 0.55 s and the panel is off. The
    // scale changes after the call, so the delay must be counted as time passes.
    Engine::Time::SetTimeScale(0.5f);
    _runtime.StepSeconds(0.9);
    EXPECT_TRUE(object.ActiveSelf());
    _runtime.StepSeconds(0.2);
    EXPECT_FALSE(object.ActiveSelf());
    // The time scale is set through a static call and the fixture doesn't restore it, so the test
    // does.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(ExtensionsSceneTest, SetActiveDelayedNeedsAComponent)
{
    auto& object = Engine::GameObject::Create("Bare");
    Core::Extensions::SetActiveDelayed(object, false, 0.1f);
    // Five times the delay passes, which shows that nothing was scheduled and not merely that it
    // came late.
    _runtime.StepSeconds(0.5);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(_log.Texts(Engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "'Bare'"));
}

TEST_F(ExtensionsSceneTest, SetActiveDelayedOnADestroyedObjectDoesNothing)
{
    auto& object = Engine::GameObject::Create("Doomed");
    object.AddComponent<Engine::Image>();
    Core::Extensions::SetActiveDelayed(object, false, 0.2f);
    // The object is destroyed at 0.1 s, before the switch falls due at 0.2 s. The pending switch
    // must then lapse without an error.
    Core::Extensions::DestroyAfterDelay(object, 0.1f);
    // Taken before stepping, because the reference is no longer valid once the object is
    // destroyed.
    Engine::Handle<Engine::GameObject> handle(object);
    _runtime.StepSeconds(0.5);
    EXPECT_FALSE(handle);
    EXPECT_EQ(_log.Texts(Engine::LogLevel::Error).size(), 0u);
}

TEST_F(ExtensionsSceneTest, ButtonsAndElementsAreSwitchedTogether)
{
    auto& first = Engine::GameObject::Create("First").AddComponent<Engine::Button>();
    auto& second = Engine::GameObject::Create("Second").AddComponent<Engine::Button>();
    // The null sits between two live buttons, so a loop that stopped at it would leave the second
    // unchanged.
    const std::vector<Engine::Handle<Engine::Button>> buttons{first, nullptr, second};
    Core::Extensions::DisableAllButtons(buttons);
    EXPECT_FALSE(first.Interactable());
    EXPECT_FALSE(second.Interactable());
    Core::Extensions::EnableAllButtons(buttons);
    EXPECT_TRUE(first.Interactable());
    EXPECT_TRUE(second.Interactable());

    // For a list of components, the object each one sits on is switched.
    Core::Extensions::SetActiveAllElements(buttons, false);
    EXPECT_FALSE(first.Object().ActiveSelf());
    EXPECT_FALSE(second.Object().ActiveSelf());
    // Raw object pointers are accepted too. Only the first object is listed, so the second must
    // stay off.
    Core::Extensions::SetActiveAllElements(std::vector<Engine::GameObject*>{&first.Object(), nullptr}, true);
    EXPECT_TRUE(first.Object().ActiveSelf());
    EXPECT_FALSE(second.Object().ActiveSelf());
    // Elements that are neither objects nor components compile but have no effect, so the first
    // object stays active despite the false.
    Core::Extensions::SetActiveAllElements(std::vector<int>{1, 2}, false);
    EXPECT_TRUE(first.Object().ActiveSelf());
}

TEST_F(ExtensionsSceneTest, ChangeOpacityKeepsTheColour)
{
    auto& image = Engine::GameObject::Create("Image").AddComponent<Engine::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    Core::Extensions::ChangeOpacity(image, 0.25f);
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(ExtensionsSceneTest, GetOrAddComponentAddsOnlyOnce)
{
    auto& object = Engine::GameObject::Create("Holder");
    auto& added = Core::Extensions::GetOrAddComponent<Engine::Image>(object);
    // Comparing addresses shows that the second call returns the existing component and not an
    // equal new one.
    EXPECT_EQ(&Core::Extensions::GetOrAddComponent<Engine::Image>(object), &added);
    EXPECT_EQ(object.GetComponents<Engine::Image>().size(), 1u);
}

}
