/*
 * Checks the registry of circles that answers radius queries and pushes overlapping units apart.
 * Circles are plain objects registered with a radius and a flag that marks projectiles; a world
 * step then runs the registry's update. The query test compares its results with a linear scan
 * over the registry's own list, and the others check the positions, ids and capacity left after a
 * step, including for units that are destroyed while still registered.
 */
#include "engine/core/GameObject.h"
#include "game/managers/OrvexCastManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace GameTests {
namespace {

using Engine::Vector3;
using Managers::OrvexCastManager;

// Holds one registry in a world where scene 0 is loaded. The step in SetUp lets the new component
// start before a test registers anything.
class OrvexCastManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.LoadScene(0);
        registry = &Engine::GameObject::Create("Registry").AddComponent<OrvexCastManager>();
        world.Step();
    }

    // Creates the object without registering it, so that a test can choose the radius and kind, or
    // register it twice.
    Engine::Transform& Circle(Vector3 position)
    {
        auto& object = Engine::GameObject::Create("Circle");
        object.GetTransform().SetPosition(position);
        return object.GetTransform();
    }

    TestSupport::GameWorld world;
    OrvexCastManager* registry = nullptr;
};

TEST_F(OrvexCastManagerTest, RadiusQueriesMatchALinearScanInRegistryOrder)
{
    // A fixed seed repeats the same layout on each run, so a failing query can be found again by
    // its number.
    std::mt19937 random(99);
    std::uniform_real_distribution<float> x(-3.0f, 3.0f);
    std::uniform_real_distribution<float> y(-5.0f, 5.0f);
    std::vector<Engine::Transform*> transforms;
    for (int i = 0; i < 600; ++i) {
        // Every fifth is a projectile; some stand exactly on the boundary of a query below.
        const Vector3 p = i % 50 == 0 ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{x(random), y(random), 0.0f};
        Engine::Transform& t = Circle(p);
        registry->RegisterUnit(t, 0.17f, i % 5 == 0);
        transforms.push_back(&t);
    }
    world.Step();
    // Reused for all queries, so a result must replace what the previous query left in it.
    std::vector<Managers::ManagedUnit> found;
    for (int query = 0; query < 200; ++query) {
        // Units move through the registry as the battle moves them, projectiles by themselves.
        Engine::Transform& moved = *transforms[static_cast<std::size_t>(query) % transforms.size()];
        const Vector3 to = moved.Position() + Vector3{0.3f, -0.2f, 0.0f};
        moved.SetPosition(to);
        registry->UpdateUnitPosition(moved, to);
        // Every tenth query is centred on the origin, where the circles still standing at (1, 0,
        // 0) are exactly one radius away and must be found.
        const Vector3 centre = query % 10 == 0 ? Vector3{0.0f, 0.0f, 0.0f} : Vector3{x(random), y(random), 0.0f};
        // Circles registered since the grid was built are found too, once.
        if (query % 20 == 0) {
            // Both circles lie within the radius of 1, and no step runs before the query, so a
            // search through the old grid alone would miss them.
            registry->RegisterUnit(Circle(centre), 0.17f, true);
            registry->RegisterUnit(Circle(centre + Vector3{0.5f, 0.0f, 0.0f}), 0.17f, false);
        }
        registry->GetUnitsInRadius(centre, 1.0f, found);
        std::vector<Engine::Transform*> expected;
        // The reference result: entries in list order, without those whose transform is gone, and
        // with the boundary included.
        for (const auto& entry : registry->ManagedUnits) {
            if (entry.transform != nullptr && Vector3::Distance(entry.transform->Position(), centre) <= 1.0f) {
                expected.push_back(entry.transform);
            }
        }
        // Fatal on a mismatch, because the loop below indexes both lists by the same number.
        ASSERT_EQ(found.size(), expected.size()) << "query " << query;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].transform, expected[i]);
        }
    }
}

TEST_F(OrvexCastManagerTest, AUnitAtANonFinitePositionIsSkippedAndTheOthersStillMove)
{
    TestSupport::LogCapture log;
    // Registered first, so that giving up at this unit, instead of skipping it, would leave the
    // two behind it unmoved.
    Engine::Transform& lost = Circle({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
    Engine::Transform& a = Circle({0.0f, 0.0f, 0.0f});
    Engine::Transform& b = Circle({0.2f, 0.0f, 0.0f});
    registry->RegisterUnit(lost, 0.17f, false);
    registry->RegisterUnit(a, 0.17f, false);
    registry->RegisterUnit(b, 0.17f, false);
    world.Step();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Invalid position detected for unit Circle. Skipping in position update."));
    // The two centres are 0.2 apart and the radii add up to 0.34, so the circles overlap. One step
    // moves each by 0.001 away from the other: 0 becomes -0.001 and 0.2 becomes 0.201.
    EXPECT_FLOAT_EQ(a.Position().x, -0.001f);
    EXPECT_FLOAT_EQ(b.Position().x, 0.201f);
}

// Leaves the registry when its object is destroyed, as a fighter does, noting where it stood.
class LastPosition : public Engine::Component {
public:
    // Keeps a reference, so the vector must outlive the object that carries this component.
    explicit LastPosition(Vector3& seen) : _seen(seen) {}

protected:
    void OnDestroy() override
    {
        // Read as the object goes, since the transform cannot be asked once the step is over.
        _seen = GetTransform().Position();
        OrvexCastManager::Instance()->UnregisterUnit(GetTransform());
    }

private:
    Vector3& _seen;
};

TEST_F(OrvexCastManagerTest, UnitsDestroyedThisFrameStillPushTheirNeighboursButAreNotMoved)
{
    struct Case {
        bool bothLeave;
        float expectedStayer;
    };
    // With one unit leaving, the other is still pushed from 0.2 to 0.201; with both leaving,
    // neither moves.
    for (const Case c : {Case{false, 0.201f}, Case{true, 0.2f}}) {
        Engine::Transform& leaving = Circle({0.0f, 0.0f, 0.0f});
        Engine::Transform& other = Circle({0.2f, 0.0f, 0.0f});
        // A value no circle here takes, so a destroy callback that never ran cannot look like a
        // right position.
        Vector3 leavingAt{9.0f, 9.0f, 9.0f};
        Vector3 otherAt{9.0f, 9.0f, 9.0f};
        leaving.Object().AddComponent<LastPosition>(leavingAt);
        other.Object().AddComponent<LastPosition>(otherAt);
        registry->RegisterUnit(leaving, 0.17f, false);
        registry->RegisterUnit(other, 0.17f, false);
        Engine::Destroy(&leaving.Object());
        if (c.bothLeave) {
            Engine::Destroy(&other.Object());
        }
        world.Step();
        EXPECT_EQ(leavingAt, (Vector3{0.0f, 0.0f, 0.0f})) << "both leave: " << c.bothLeave;
        // When both leave, the second transform no longer exists after the step, so the noted
        // position is used instead.
        const float otherX = c.bothLeave ? otherAt.x : other.Position().x;
        EXPECT_FLOAT_EQ(otherX, c.expectedStayer) << "both leave: " << c.bothLeave;
        // The unit that stayed is removed too, or it would push the circles of the next case.
        if (!c.bothLeave) {
            Engine::Destroy(&other.Object());
        }
        world.Step();
    }
}

// Neighbours stand 1 apart, beyond the 0.34 at which they would touch, so only the number of units
// matters here. The capacity must end at 1001 and not at some rounded-up size.
TEST_F(OrvexCastManagerTest, MoreUnitsThanTheCapacityGrowTheArraysToExactlyTheCount)
{
    for (int i = 0; i < 1001; ++i) {
        registry->RegisterUnit(Circle({static_cast<float>(i), 0.0f, 0.0f}), 0.17f, false);
    }
    world.Step();
    EXPECT_EQ(registry->Capacity(), 1001);
}

TEST_F(OrvexCastManagerTest, UnregisteringRemovesEveryEntryOfTheTransformAndStalesItsIds)
{
    Engine::Transform& t = Circle({0.0f, 0.0f, 0.0f});
    const auto first = registry->RegisterUnit(t, 0.17f, false);
    const auto second = registry->RegisterUnit(t, 0.17f, true);
    registry->UnregisterUnit(t);
    // The ids go stale at once, whereas the list is checked for emptiness after a step.
    EXPECT_FALSE(registry->IsRegistered(first));
    EXPECT_FALSE(registry->IsRegistered(second));
    world.Step();
    EXPECT_TRUE(registry->ManagedUnits.empty());
}

TEST_F(OrvexCastManagerTest, ALaterRegistryDestroysItsOwnObject)
{
    auto& second = Engine::GameObject::Create("Second").AddComponent<OrvexCastManager>();
    // The handle turns empty when the object is destroyed; the reference to the second registry
    // must not be used after the step.
    Engine::Handle<Engine::GameObject> object(&second.Object());
    world.Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(OrvexCastManager::Instance(), registry);
}

}
}
