/*
 * Plays scripted pointer gestures on the grenade button in a running battle and checks what comes
 * of them: where the grenades are aimed, how much energy is left and how often each thrown event
 * is raised. Cases are plain data that name places symbolically. PointerAt turns a step into
 * screen pixels and Expected turns a landing into a field point, both only once the scene exists.
 * One parameterised test runs the whole table, and a separate test covers a release that is
 * refused.
 */
#include "engine/platform/Screen.h"
#include "game/systems/GrenadeSkillSystem.h"
#include "game/systems/GrenadeTargetingVisuals.h"
#include "tests/game/systems/SkillFixture.h"

#include <string>
#include <vector>

namespace GameTests {
namespace {

using Systems::GrenadeSkillSystem;

enum class Action { Press, Move, Release };

// Where a pointer step goes, or where a grenade is expected to land.
enum class Where {
    // Just inside the grenade button's upper edge, then value.y pixels higher.
    AboveButton,
    // value.x pixels right of the button's centre, still on the button.
    OnButton,
    // Over the fire-volley button.
    OverFireButton,
    // The field point value.
    Field,
    // 300 pixels above the screen, at the screen's centre.
    AboveScreen,
    // 100 pixels left of the screen, at the height of the field point value.
    LeftOfScreen,
    // Expected only: the hero's automatic aim.
    Auto,
    // Expected only: the left edge of the view at height value.y.
    ViewLeft,
};

// A value left out is the zero vector, so an AboveButton step without one stays at the starting
// point just inside the button's edge.
struct Step {
    Action action;
    Where where;
    Engine::Vector3 value{};
};

struct Landing {
    Where where;
    Engine::Vector3 value{};
};

struct SequenceCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    int energy;
    bool teachAuto;
    bool teachManual;
    std::vector<Step> steps;
    // Compared with the thrown grenades one by one and in order. An empty list demands that
    // nothing is thrown.
    std::vector<Landing> landings;
    int energyLeft;
    // Counts raised events, not grenades: a tap with one energy throws nothing and still gives one
    // notice, while two waiting casts thrown by one release give one notice together.
    int autoNotices;
    int manualNotices;
};

// Lies within the view and clear of the interface, so a drag to it is neither clamped nor ignored
// and the grenade lands exactly there.
const Engine::Vector3 InField{1.0f, 2.0f, 0.0f};

class GrenadeSequenceTest : public SkillFixture, public ::testing::WithParamInterface<SequenceCase> {
protected:
    // Asks the live buttons and the live view for their places on every call, which is why the
    // table can be built before any scene is loaded.
    [[nodiscard]] static Engine::Vector2 PointerAt(const Step& step)
    {
        const Engine::Button& grenade = *Objects().grenadeButton;
        switch (step.where) {
        case Where::AboveButton: return TopOf(grenade) + Engine::Vector2{0.0f, step.value.y};
        case Where::OnButton: return CentreOf(grenade) + Engine::Vector2{step.value.x, 0.0f};
        case Where::OverFireButton: return CentreOf(*Objects().fireVolleyButton);
        case Where::Field: return ScreenOf(step.value);
        case Where::AboveScreen:
            return {static_cast<float>(Engine::Screen::Width()) / 2.0f, static_cast<float>(Engine::Screen::Height()) + 300.0f};
        // Only the height comes from the field point; x is fixed off the screen so that the
        // horizontal clamp has to act.
        case Where::LeftOfScreen: return {-100.0f, ScreenOf(step.value).y};
        case Where::Auto:
        case Where::ViewLeft: break;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so a value must
        // still be returned.
        ADD_FAILURE() << "not a pointer place";
        return {};
    }

    // Call it after the steps have run: Auto follows the hero's position at that moment, and the
    // other computed places depend on the current view.
    [[nodiscard]] static Engine::Vector3 Expected(const Landing& landing)
    {
        switch (landing.where) {
        case Where::Auto: return HeroSkill().GetTransform().Position() + Engine::Vector3{0.0f, 5.0f, 0.0f};
        case Where::ViewLeft: return {FieldOf({0.0f, 0.0f}).x, landing.value.y, 0.0f};
        // The same point as the AboveButton step, carried from pixels to the field, so a drag of
        // 15.01 pixels is expected to land under the pointer itself.
        case Where::AboveButton: return FieldOf(TopOf(*Objects().grenadeButton) + Engine::Vector2{0.0f, landing.value.y});
        default: return landing.value;
        }
    }
};

TEST_P(GrenadeSequenceTest, ThrowsWherePressDragAndReleaseSay)
{
    const SequenceCase& c = GetParam();
    BattleWithEnergy(c.energy);
    GrenadeSkillSystem& skill = *GrenadeSkillSystem::Instance();
    // Both flags are written in every case, and before the first press, since they decide whether
    // a tap or a drag is accepted.
    skill.IsTeachingAutoTargeting = c.teachAuto;
    skill.IsTeachingManualTargeting = c.teachManual;
    int autoNotices = 0;
    int manualNotices = 0;
    skill.OnGrenadeThrownAuto.Subscribe([&autoNotices](bool) { ++autoNotices; });
    skill.OnGrenadeThrownManual.Subscribe([&manualNotices](bool) { ++manualNotices; });

    for (const Step& step : c.steps) {
        const Engine::Vector2 at = PointerAt(step);
        switch (step.action) {
        case Action::Press: Press(at); break;
        case Action::Move: Move(at); break;
        case Action::Release: Release(at); break;
        }
    }

    const std::vector<Projectiles::Grenade*> thrown = GrenadesOfRadius(0.7f);
    // A wrong count ends the test here, which keeps the loop below from indexing past the end of
    // landings.
    ASSERT_EQ(thrown.size(), c.landings.size());
    for (std::size_t i = 0; i < thrown.size(); ++i) {
        const Engine::Vector3 expected = Expected(c.landings[i]);
        // The aim went from the field to pixels and back, so x and y get a small tolerance, while
        // z has to be exactly 0.
        EXPECT_NEAR(thrown[i]->targetPosition.x, expected.x, 1e-3f) << "grenade " << i;
        EXPECT_NEAR(thrown[i]->targetPosition.y, expected.y, 1e-3f) << "grenade " << i;
        EXPECT_EQ(thrown[i]->targetPosition.z, 0.0f) << "grenade " << i;
    }
    // A throw costs two energy: 4 pays for two grenades, 3 pays for one and leaves 1, and 1 pays
    // for none and stays 1.
    EXPECT_EQ(Energy().CurrentEnergy(), c.energyLeft);
    EXPECT_EQ(autoNotices, c.autoNotices);
    EXPECT_EQ(manualNotices, c.manualNotices);
}

// Press and release share one point, so together they make a tap with a drag distance of zero.
const Step PressButton{Action::Press, Where::AboveButton};
const Step ReleaseOnButton{Action::Release, Where::AboveButton};
const Step DragToField{Action::Move, Where::Field, InField};
const Step ReleaseInField{Action::Release, Where::Field, InField};

// Tap or drag depends on how far the pointer is from the press at the end, not on the farthest
// point reached: 15 pixels is a tap, 15.01 a drag, and coming back to 10 makes it a tap again.
// Over another button the last field aim is kept. If a drag never had an aim, as when it moves 40
// pixels along the button, the throw is automatic. Aims outside the view are clamped, to y 6 at
// the top and y -5 at the bottom. A tap refused while the drag is taught leaves its cast waiting,
// and the next drag throws that one too.
INSTANTIATE_TEST_SUITE_P(
    Sequences, GrenadeSequenceTest,
    ::testing::Values(
        SequenceCase{"TapThrowsAheadOfTheHero", 2, false, false, {PressButton, ReleaseOnButton}, {{Where::Auto}}, 0, 1, 0},
        SequenceCase{"FifteenPixelsIsStillATap", 2, false, false,
                     {PressButton, {Action::Move, Where::AboveButton, {0.0f, 15.0f, 0.0f}},
                      {Action::Release, Where::AboveButton, {0.0f, 15.0f, 0.0f}}},
                     {{Where::Auto}}, 0, 1, 0},
        SequenceCase{"JustOverFifteenPixelsAimsByHand", 2, false, false,
                     {PressButton, {Action::Move, Where::AboveButton, {0.0f, 15.01f, 0.0f}},
                      {Action::Release, Where::AboveButton, {0.0f, 15.01f, 0.0f}}},
                     {{Where::AboveButton, {0.0f, 15.01f, 0.0f}}}, 0, 0, 1},
        SequenceCase{"ADragIntoTheFieldThrowsThere", 2, false, false, {PressButton, DragToField, ReleaseInField},
                     {{Where::Field, InField}}, 0, 0, 1},
        SequenceCase{"DraggingBackIsATapAgain", 2, false, false,
                     {PressButton, DragToField, {Action::Move, Where::AboveButton, {0.0f, 10.0f, 0.0f}},
                      {Action::Release, Where::AboveButton, {0.0f, 10.0f, 0.0f}}},
                     {{Where::Auto}}, 0, 1, 0},
        SequenceCase{"OverTheInterfaceTheAimStays", 2, false, false,
                     {PressButton, DragToField, {Action::Move, Where::OverFireButton}, {Action::Release, Where::OverFireButton}},
                     {{Where::Field, InField}}, 0, 0, 1},
        SequenceCase{"AboveTheViewIsClampedToItsTop", 2, false, false,
                     {PressButton, {Action::Move, Where::AboveScreen}, {Action::Release, Where::AboveScreen}},
                     {{Where::Field, {0.0f, 6.0f, 0.0f}}}, 0, 0, 1},
        SequenceCase{"LeftOfTheViewIsClampedToItsEdge", 2, false, false,
                     {PressButton, {Action::Move, Where::LeftOfScreen, InField}, {Action::Release, Where::LeftOfScreen, InField}},
                     {{Where::ViewLeft, InField}}, 0, 0, 1},
        SequenceCase{"BelowTheFieldIsClampedToItsLowerLimit", 2, false, false,
                     {PressButton, {Action::Move, Where::Field, {2.5f, -5.5f, 0.0f}}, {Action::Release, Where::Field, {2.5f, -5.5f, 0.0f}}},
                     {{Where::Field, {2.5f, -5.0f, 0.0f}}}, 0, 0, 1},
        SequenceCase{"OneEnergyThrowsNothing", 1, false, false, {PressButton, ReleaseOnButton}, {}, 1, 1, 0},
        SequenceCase{"TwoWaitingCastsWithFourEnergyBothThrow", 4, false, true,
                     {PressButton, ReleaseOnButton, PressButton, DragToField, ReleaseInField},
                     {{Where::Field, InField}, {Where::Field, InField}}, 0, 0, 1},
        SequenceCase{"TwoWaitingCastsWithThreeEnergyOneThrows", 3, false, true,
                     {PressButton, ReleaseOnButton, PressButton, DragToField, ReleaseInField}, {{Where::Field, InField}}, 1, 0, 1},
        SequenceCase{"TeachingTheTapIgnoresDrags", 2, true, false, {PressButton, DragToField, ReleaseInField}, {{Where::Auto}}, 0, 1, 0},
        SequenceCase{"TeachingTheDragRefusesATap", 2, false, true, {PressButton, ReleaseOnButton}, {}, 2, 0, 0},
        SequenceCase{"AHandAimedPressThatNeverAimedIsATap", 4, false, false,
                     {PressButton, DragToField, ReleaseInField, {Action::Press, Where::OnButton},
                      {Action::Move, Where::OnButton, {40.0f, 0.0f, 0.0f}}, {Action::Release, Where::OnButton, {40.0f, 0.0f, 0.0f}}},
                     {{Where::Field, InField}, {Where::Auto}}, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillFixture, ARefusedReleaseLeavesTheCastWaitingAndThePreviewAsItWas)
{
    BattleWithEnergy(2);
    GrenadeSkillSystem::Instance()->IsTeachingManualTargeting = true;
    auto& preview = *Systems::GrenadeTargetingVisuals::Instance();
    Press(TopOf(*Objects().grenadeButton));
    // The preview is switched on by hand, because a press without a drag gives it nothing to show.
    // Only then can the check below tell whether the refused release hid it.
    preview.ShowTargeting({}, InField, 0.7f, false);
    Release(TopOf(*Objects().grenadeButton));
    EXPECT_TRUE(Skills().IsTargeting(Managers::SkillManager::AimedSkill::Grenade));
    EXPECT_TRUE(preview.explosionRadiusIndicator->ActiveSelf());
}

}
}
