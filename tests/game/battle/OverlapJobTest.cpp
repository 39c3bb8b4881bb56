/*
 * Runs the separation job on small hand-made fields and checks where the units end up, for
 * touching pairs, projectiles, leaving units and obstacles. Field gathers the input as parallel
 * arrays. Its Step builds a grid from them, runs the job once for each grid item on the calling
 * thread and returns the new positions, leaving the Field itself unchanged so that tests can
 * compare before and after.
 */
#include "game/battle/OverlapJob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace GameTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Index i means the same unit in positions, radii, projectile and leaving, and the three obstacle
// arrays share an index of their own. Unit and Obstacle append to every array of their group,
// which keeps the lengths equal. The job gets bare pointers and relies on that.
struct Field {
    std::vector<Vector3> positions;
    std::vector<float> radii;
    std::vector<std::uint8_t> projectile;
    // Bytes rather than bool, since std::vector<bool> has no data() to hand to the job.
    std::vector<std::uint8_t> leaving;
    std::vector<Vector3> obstaclePositions;
    std::vector<Vector2> obstacleSizes;
    std::vector<std::uint8_t> obstacleEllipse;

    void Unit(Vector3 p, float r = 0.17f, bool isProjectile = false, bool isLeaving = false)
    {
        positions.push_back(p);
        radii.push_back(r);
        projectile.push_back(isProjectile ? 1 : 0);
        leaving.push_back(isLeaving ? 1 : 0);
    }
    void Obstacle(Vector3 p, Vector2 size, bool ellipse)
    {
        obstaclePositions.push_back(p);
        obstacleSizes.push_back(size);
        obstacleEllipse.push_back(ellipse ? 1 : 0);
    }

    std::vector<Vector3> Step() const
    {
        Battle::SpatialGrid grid;
        grid.Build(positions.data(), positions.size(), 1.0f, projectile.data());
        // Projectiles are not in the grid: they keep their positions.
        std::vector<Vector3> next(positions);
        // The job holds pointers into this Field, the local grid and next, so all of them have to
        // outlive the loop below.
        Battle::OverlapJob job;
        job.NewPositions = next.data();
        job.Radii = radii.data();
        job.IsLeaving = leaving.data();
        job.PositionMap = &grid;
        job.ObstaclePositions = obstaclePositions.data();
        job.ObstacleSizes = obstacleSizes.data();
        job.ObstacleIsEllipse = obstacleEllipse.data();
        job.ObstacleCount = obstaclePositions.size();
        // Counts grid items, not units: with a projectile in the field there are fewer calls than
        // positions.
        for (std::size_t i = 0; i < grid.ItemCount(); ++i) {
            job.Execute(i);
        }
        return next;
    }
};

// expectedPush is how far each of the two units moves away from the other. At distance 0.2 the
// first goes from 0 to -0.001 and the second from 0.2 to 0.201.
struct PairCase {
    const char* name;
    float distance;
    float expectedPush;
};

class SeparationPairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(SeparationPairTest, OverlappingUnitsEachMoveOneStepApart)
{
    Field field;
    field.Unit({0.0f, 0.0f, 0.0f});
    field.Unit({GetParam().distance, 0.0f, 0.0f});
    const auto next = field.Step();
    EXPECT_NEAR(next[0].x, -GetParam().expectedPush, 1e-7f);
    EXPECT_NEAR(next[1].x, GetParam().distance + GetParam().expectedPush, 1e-7f);
    EXPECT_EQ(next[0].y, 0.0f);
}

// The two default radii add up to 0.34, yet no push is expected at 0.33: a slight overlap is left
// as it is.
INSTANTIATE_TEST_SUITE_P(Distances, SeparationPairTest,
                         ::testing::Values(PairCase{"Close", 0.2f, 0.001f}, PairCase{"AtTheThreshold", 0.33f, 0.0f},
                                           PairCase{"ApartAcrossTheAxis", 0.5f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeparationTest, CoincidentUnitsPartInOppositeDirections)
{
    Field field;
    field.Unit({1.0f, 1.0f, 0.0f});
    field.Unit({1.0f, 1.0f, 0.0f});
    const auto next = field.Step();
    // Two units on one spot have no direction between them, and normalizing a zero vector by plain
    // division would give NaN.
    ASSERT_TRUE(std::isfinite(next[0].x) && std::isfinite(next[1].x));
    EXPECT_NEAR(next[0].x - 1.0f, -(next[1].x - 1.0f), 1e-6f);
    // The mirror check above would also hold if neither unit had moved, so this one demands a real
    // parting.
    EXPECT_NE(next[0].x, next[1].x);
}

TEST(SeparationTest, ProjectilesNeitherMoveNorPush)
{
    Field field;
    field.Unit({0.0f, 0.0f, 0.0f});
    // At 0.1 apart with radii 0.17 and 0.25 the two overlap clearly, so only the projectile flag
    // can explain that nothing moves.
    field.Unit({0.1f, 0.0f, 0.0f}, 0.25f, true);
    const auto next = field.Step();
    EXPECT_EQ(next[0], field.positions[0]);
    EXPECT_EQ(next[1], field.positions[1]);
}

TEST(SeparationTest, AUnitLeavingThisFrameStillPushesButIsNotMoved)
{
    Field field;
    field.Unit({0.0f, 0.0f, 0.0f}, 0.17f, false, true);
    field.Unit({0.2f, 0.0f, 0.0f});
    // Centred on the leaving unit, so that both the parting and the ellipse would have a reason to
    // move it.
    field.Obstacle({0.0f, 0.0f, 0.0f}, {0.2f, 0.2f}, true);
    const auto next = field.Step();
    EXPECT_EQ(next[0], field.positions[0]) << "neither parted nor pushed out of the ellipse";
    EXPECT_NEAR(next[1].x, 0.201f, 1e-7f);
}

struct ObstacleCase {
    const char* name;
    Vector3 unit;
    Vector2 size;
    bool ellipse;
    bool pushed;
};

class ObstacleTest : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(ObstacleTest, OnlyEllipsesWithAreaPushUnitsOutAlongTheLineFromTheirCentre)
{
    const ObstacleCase& c = GetParam();
    Field field;
    field.Unit(c.unit);
    field.Obstacle({0.0f, 0.0f, 0.0f}, c.size, c.ellipse);
    const Vector3 next = field.Step()[0];
    ASSERT_TRUE(std::isfinite(next.x) && std::isfinite(next.y));
    if (!c.pushed) {
        EXPECT_EQ(next, c.unit);
        return;
    }
    const float a = c.size.x / 2.0f;
    const float b = c.size.y / 2.0f;
    // The scaled distance from the centre: 1 on the edge of the ellipse and less inside. For the
    // unit at (0.3, 0.2) with half axes 1 and 0.5 it starts at 0.5 and has to grow. The half axes
    // are not zero here, because the flat ellipses have returned above.
    const float u = std::sqrt((next.x / a) * (next.x / a) + (next.y / b) * (next.y / b));
    // Out of the ellipse grown by the unit's radius, or 10 half steps further out.
    EXPECT_GT(u, std::sqrt((c.unit.x / a) * (c.unit.x / a) + (c.unit.y / b) * (c.unit.y / b)));
    const float length = std::hypot(c.unit.x, c.unit.y);
    // A unit exactly on the centre has no line to follow, so only its moving outwards is checked.
    // For the others the cross product is zero when the old and new positions lie on one line
    // through the centre.
    if (length > 0.0f) {
        EXPECT_NEAR(next.x * c.unit.y - next.y * c.unit.x, 0.0f, 1e-5f) << "pushed along the line from the centre";
    }
}

// The ellipses without width or height would lead to a division by a zero half axis. They are
// expected to push nothing and to leave finite positions.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ObstacleTest,
    ::testing::Values(ObstacleCase{"InsideAnEllipse", {0.3f, 0.2f, 0.0f}, {2.0f, 1.0f}, true, true},
                      ObstacleCase{"AtAnEllipsesCentre", {0.0f, 0.0f, 0.0f}, {2.0f, 1.0f}, true, true},
                      ObstacleCase{"InsideARectangle", {0.3f, 0.2f, 0.0f}, {2.0f, 1.0f}, false, false},
                      ObstacleCase{"EllipseWithoutWidth", {0.0f, 0.2f, 0.0f}, {0.0f, 1.0f}, true, false},
                      ObstacleCase{"EllipseWithoutHeight", {0.2f, 0.0f, 0.0f}, {1.0f, 0.0f}, true, false},
                      ObstacleCase{"WellOutside", {3.0f, 0.0f, 0.0f}, {2.0f, 1.0f}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObstacleCentreTest, UnitsOnTheCentreLeaveInDirectionsThatDifferBySlot)
{
    Field field;
    field.Unit({0.0f, 0.0f, 0.0f}, 0.17f, false);
    // A projectile far away takes slot 1, so the two units on the centre hold slots 0 and 2 of the
    // arrays.
    field.Unit({5.0f, 5.0f, 0.0f}, 0.17f, true);
    field.Unit({0.0f, 0.0f, 0.0f}, 0.17f, false);
    field.Obstacle({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}, true);
    const auto next = field.Step();
    // Compares directions rather than positions: two units sent the same way by different amounts
    // would not pass.
    EXPECT_NE(next[0].XY().Normalized().x, next[2].XY().Normalized().x);
}

}
}
