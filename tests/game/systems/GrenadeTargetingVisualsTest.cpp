/*
 * Checks the aiming preview, a line plus a blast circle, by driving real button gestures and then
 * reading the state of the scene objects. Grenade and fireball casts share this one preview and
 * the manual-targeting flag, so both are covered here. The fixture gives short access to the two
 * objects and one common check for the circle.
 */
#include "engine/render/LineRenderer.h"
#include "game/systems/GrenadeTargetingVisuals.h"
#include "tests/game/systems/SkillFixture.h"

#include <string>

namespace GameTests {
namespace {

using Systems::GrenadeTargetingVisuals;

class TargetingPreviewTest : public SkillFixture {
protected:
    [[nodiscard]] static GrenadeTargetingVisuals& Preview() { return *GrenadeTargetingVisuals::Instance(); }
    [[nodiscard]] static Engine::LineRenderer& Line() { return *Preview().trajectoryLine; }
    [[nodiscard]] static Engine::GameObject& Circle() { return *Preview().explosionRadiusIndicator; }

    // The circle's local scale is its diameter, so a radius of 0.7 must give a scale of 1.4. If
    // the circle is hidden, ASSERT leaves only this helper and the calling test goes on.
    static void ExpectCircleAt(Engine::Vector3 point, float radius)
    {
        ASSERT_TRUE(Circle().ActiveSelf());
        const Engine::Vector3 at = Circle().GetTransform().Position();
        EXPECT_NEAR(at.x, point.x, 1e-3f);
        EXPECT_NEAR(at.y, point.y, 1e-3f);
        EXPECT_EQ(at.z, GrenadeTargetingVisuals::TargetingOverlayZ);
        EXPECT_NEAR(Circle().GetTransform().LocalScale().x, 2.0f * radius, 1e-5f);
        EXPECT_NEAR(Circle().GetTransform().LocalScale().y, 2.0f * radius, 1e-5f);
    }
};

TEST_F(TargetingPreviewTest, StartsHiddenWithATwoPointWhiteLine)
{
    EXPECT_FALSE(Circle().ActiveSelf());
    EXPECT_FALSE(Line().Enabled());
    EXPECT_EQ(Line().PositionCount(), 2u);
    EXPECT_EQ(Line().startWidth, 0.08f);
    EXPECT_EQ(Line().endWidth, 0.08f);
    EXPECT_EQ(Line().startColor, Engine::Color::White());
    EXPECT_EQ(Line().endColor, Engine::Color::White());
}

TEST_F(TargetingPreviewTest, AGrenadeDragDrawsTheLineFromTheHeroAndTheBlastCircle)
{
    BattleWithEnergy(2);
    Press(TopOf(*Objects().grenadeButton));
    const Engine::Vector3 aim{1.0f, 2.0f, 0.0f};
    Move(ScreenOf(aim));
    ExpectCircleAt(aim, 0.7f);
    ASSERT_TRUE(Line().Enabled());
    const Engine::Vector3 hero = Hero().GetTransform().Position();
    // The line starts at the hero's x and y, but both ends are moved to z -1, whatever the hero's
    // own z is.
    EXPECT_EQ(Line().GetPosition(0), (Engine::Vector3{hero.x, hero.y, -1.0f}));
    EXPECT_NEAR(Line().GetPosition(1).x, aim.x, 1e-3f);
    EXPECT_EQ(Line().GetPosition(1).z, -1.0f);

    Release(ScreenOf(aim));
    EXPECT_FALSE(Circle().ActiveSelf());
    EXPECT_FALSE(Line().Enabled());
}

// A complete throw comes first, so the second press could wrongly show the aim left over from it.
// The energy of 4 covers both casts at two each.
TEST_F(TargetingPreviewTest, NothingIsDrawnBeforeThePressHasAnAim)
{
    BattleWithEnergy(4);
    const Engine::Vector3 aim{1.0f, 2.0f, 0.0f};
    Press(TopOf(*Objects().grenadeButton));
    Move(ScreenOf(aim));
    Release(ScreenOf(aim));
    const Engine::Vector2 centre = CentreOf(*Objects().grenadeButton);
    Press(centre);
    // Moving 40 pixels is enough to count as a drag, yet the pointer is still on the button, so
    // there is no field point to draw.
    Move(centre + Engine::Vector2{40.0f, 0.0f});
    EXPECT_TRUE(Skills().isManualTargeting);
    EXPECT_FALSE(Circle().ActiveSelf());
    EXPECT_FALSE(Line().Enabled());
}

struct CatapultPreviewCase {
    const char* name;
    int catapults;
    bool line;
};

class CatapultPreviewTest : public TargetingPreviewTest, public ::testing::WithParamInterface<CatapultPreviewCase> {};

TEST_P(CatapultPreviewTest, OneCatapultGetsTheLineSeveralOnlyTheCircle)
{
    for (int i = 0; i < GetParam().catapults; ++i) {
        // Catapults stand one unit apart from x -1, so the first is at -1 and the second at 0.
        Spawn(Prefabs().catapultPrefab, {-1.0f + static_cast<float>(i), -3.0f, 0.0f});
    }
    Settle();
    BattleWithEnergy(5);
    Press(CentreOf(*Objects().femButton));
    const Engine::Vector3 aim{1.0f, 2.0f, 0.0f};
    Move(ScreenOf(aim));
    ExpectCircleAt(aim, 0.8f);
    EXPECT_EQ(Line().Enabled(), GetParam().line);
    if (GetParam().line) {
        // With a single catapult the line starts at that catapult and not at the hero, again at z
        // -1.
        EXPECT_EQ(Line().GetPosition(0), (Engine::Vector3{-1.0f, -3.0f, -1.0f}));
    }
}

INSTANTIATE_TEST_SUITE_P(Catapults, CatapultPreviewTest,
                         ::testing::Values(CatapultPreviewCase{"One", 1, true}, CatapultPreviewCase{"Two", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fireball's tap limit is far wider than the grenade's 15 pixels: 540 pixels is still a tap
// and 541 is a drag. The flag and the circle have to change together within one press.
TEST_F(TargetingPreviewTest, AFireballDragWithinHalfTheScreenIsATapAndShowsNothing)
{
    Spawn(Prefabs().catapultPrefab, {-1.0f, -3.0f, 0.0f});
    Settle();
    BattleWithEnergy(5);
    const Engine::Vector2 button = CentreOf(*Objects().femButton);
    Press(button);
    Move(button + Engine::Vector2{0.0f, 540.0f});
    EXPECT_FALSE(Skills().isManualTargeting);
    EXPECT_FALSE(Circle().ActiveSelf());
    Move(button + Engine::Vector2{0.0f, 541.0f});
    EXPECT_TRUE(Skills().isManualTargeting);
    EXPECT_TRUE(Circle().ActiveSelf());
}

}
}
