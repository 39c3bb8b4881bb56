/*
 * Runs ray and circle queries against colliders on game objects and checks which are found, where
 * and in what order. A table covers one fixed layout, in which a row may remove one collider
 * between the frame step and the query. The other tests follow timing: a step takes in the
 * colliders as they stand, later moves and re-enabled colliders show after the next step, while
 * removals show at once. Each test creates its Runtime before the objects.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine::CircleCollider;
using Engine::GameObject;
using Engine::Physics2D;
using Engine::Vector2;

constexpr std::uint32_t AllLayers = 0xffffffffu;
constexpr std::uint32_t Layer0 = 1u << 0;
constexpr std::uint32_t Layer3 = 1u << 3;
// As a ray distance this means no limit, so the nearest circle on the line counts however far away
// it is.
constexpr float Far = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Also decides which fields of a row are read: a ray uses the direction, distance and point, an
// overlap ignores them.
enum class Query { Ray, Overlap };
// What happens to the collider named "Doomed" between the rebuild and the query.
enum class Change { None, DestroyObject, DisableCollider, DeactivateObject };

// One row of the table: a query, an optional change made before it, and the expected result. Rows
// that expect no hit, and overlap rows, can leave out the last two fields.
struct QueryCase {
    const char* name;
    Query query;
    Vector2 at;
    Vector2 direction;
    // The ray's distance or the overlap's radius.
    float reach;
    std::uint32_t mask;
    Change change;
    // Empty means nothing may be found. For a ray the first name is the expected hit; for an
    // overlap the whole list is compared, order included.
    std::vector<std::string> found;
    float distance = 0.0f;
    Vector2 point{};
};

void PrintTo(const QueryCase& query, std::ostream* out) { *out << query.name; }

// Behind (10, 0) is registered before Front (5, 0), so registration order differs from order along x.
const QueryCase QueryCases[] = {
    {"RayHitsTheNearest", Query::Ray, {0, 0}, {1, 0}, Far, AllLayers, Change::None, {"Front"}, 4, {4, 0}},
    {"RayDirectionNeedNotBeUnit", Query::Ray, {0, 0}, {3, 0}, 100, AllLayers, Change::None, {"Front"}, 4, {4, 0}},
    {"RayMissesBetweenCircles", Query::Ray, {0, 3}, {1, 0}, Far, AllLayers, Change::None, {}},
    {"RayStopsShortOfACircle", Query::Ray, {0, 0}, {1, 0}, 3.9f, AllLayers, Change::None, {}},
    {"RayReachesACircleExactly", Query::Ray, {0, 0}, {1, 0}, 4, AllLayers, Change::None, {"Front"}, 4, {4, 0}},
    {"RayGrazesATangentCircle", Query::Ray, {-5, 10}, {1, 0}, Far, AllLayers, Change::None, {"Roof"}, 5, {0, 10}},
    {"RayStartsInside", Query::Ray, {5.5f, 0.5f}, {1, 0}, Far, AllLayers, Change::None, {"Front"}, 0, {5.5f, 0.5f}},
    {"RayStartsInsidePointingOut", Query::Ray, {5.5f, 0.5f}, {-1, 0}, Far, AllLayers, Change::None, {"Front"}, 0,
        {5.5f, 0.5f}},
    {"RaySeesEveryLayer", Query::Ray, {0, 0}, {0, -1}, Far, AllLayers, Change::None, {"Hidden"}, 4, {0, -4}},
    {"RaySkipsAFilteredLayer", Query::Ray, {0, 0}, {0, -1}, Far, Layer0, Change::None, {"Floor"}, 9, {0, -9}},
    {"RayOnOneLayerOnly", Query::Ray, {0, 0}, {0, -1}, Far, Layer3, Change::None, {"Hidden"}, 4, {0, -4}},
    {"RayWithNoLayers", Query::Ray, {0, 0}, {0, -1}, Far, 0, Change::None, {}},
    {"TieGoesToTheEarliestRegistered", Query::Ray, {15, 0}, {1, 0}, Far, AllLayers, Change::None, {"TieUpper"}, 5,
        {20, 0}},
    {"TieFromTheOtherSideToo", Query::Ray, {25, 0}, {-1, 0}, Far, AllLayers, Change::None, {"TieUpper"}, 5,
        {20, 0}},
    {"RayHitsACircleBeforeItGoes", Query::Ray, {28, 0}, {1, 0}, Far, AllLayers, Change::None, {"Doomed"}, 1,
        {29, 0}},
    {"RayPassesADestroyedOwner", Query::Ray, {28, 0}, {1, 0}, Far, AllLayers, Change::DestroyObject, {"Survivor"}, 6,
        {34, 0}},
    {"RayPassesADisabledCollider", Query::Ray, {28, 0}, {1, 0}, Far, AllLayers, Change::DisableCollider,
        {"Survivor"}, 6, {34, 0}},
    {"RayPassesAnInactiveObject", Query::Ray, {28, 0}, {1, 0}, Far, AllLayers, Change::DeactivateObject,
        {"Survivor"}, 6, {34, 0}},
    {"ZeroDirectionHitsNothingEvenInside", Query::Ray, {5, 0}, {0, 0}, Far, AllLayers, Change::None, {}},
    {"BrokenDirectionHitsNothing", Query::Ray, {0, 0}, {NaN, 1}, Far, AllLayers, Change::None, {}},
    {"NegativeDistanceHitsNothing", Query::Ray, {5, 0}, {1, 0}, -1, AllLayers, Change::None, {}},
    {"OverlapTouchingTwoInRegistrationOrder", Query::Overlap, {7.5f, 0}, {}, 1.5f, AllLayers, Change::None,
        {"Behind", "Front"}},
    {"OverlapMisses", Query::Overlap, {0, 20}, {}, 1, AllLayers, Change::None, {}},
    {"OverlapOfAPointInside", Query::Overlap, {5, 0}, {}, 0, AllLayers, Change::None, {"Front"}},
    {"OverlapSeesEveryLayer", Query::Overlap, {0, -7.5f}, {}, 3, AllLayers, Change::None, {"Hidden", "Floor"}},
    {"OverlapSkipsAFilteredLayer", Query::Overlap, {0, -7.5f}, {}, 3, Layer3, Change::None, {"Hidden"}},
    {"OverlapBeforeTheOwnerGoes", Query::Overlap, {32.5f, 0}, {}, 2, AllLayers, Change::None,
        {"Doomed", "Survivor"}},
    {"OverlapLeavesOutADestroyedOwner", Query::Overlap, {32.5f, 0}, {}, 2, AllLayers, Change::DestroyObject,
        {"Survivor"}},
    {"OverlapLeavesOutADisabledCollider", Query::Overlap, {32.5f, 0}, {}, 2, AllLayers, Change::DisableCollider,
        {"Survivor"}},
    {"OverlapWithANegativeRadius", Query::Overlap, {5, 0}, {}, -1, AllLayers, Change::None, {}},
};

// Makes an object with a circle on it. The position is applied after parenting and is a world
// position. Radius and layer are assigned once the component already exists, so call this before
// the Step that should take the collider in.
CircleCollider& AddCircle(const std::string& name, Vector2 position, float radius = 1.0f, int layer = 0,
                          Engine::Transform* parent = nullptr)
{
    auto& object = GameObject::Create(name, parent);
    object.GetTransform().SetPosition(position);
    auto& collider = object.AddComponent<CircleCollider>();
    collider.Radius = radius;
    collider.Layer = layer;
    return collider;
}

class Physics2DQueryTest : public testing::TestWithParam<QueryCase> {
protected:
    // Builds the layout that the table's numbers refer to. With a radius of 1, each circle's near
    // edge lies one unit before its centre: a ray from the origin along x meets Front, centred at
    // 5, at distance 4. Moving a circle or changing the order of the calls means revisiting the
    // rows.
    Physics2DQueryTest()
    {
        AddCircle("Behind", {10, 0});
        // World position through a moved parent.
        auto& holder = GameObject::Create("Holder");
        holder.GetTransform().SetPosition({4, 0, 0});
        // Under a holder at x = 4, the world position 5 is a local position of 1. Confusing the
        // two would put the circle around x = 1 and break the expected hit at x = 4.
        AddCircle("Front", {5, 0}, 1, 0, &holder.GetTransform());
        // The lowest point is (0, 10), so a ray along y = 10 from x = -5 just touches it, at
        // distance 5.
        AddCircle("Roof", {0, 11});
        // Sits on layer 3 in front of Floor as seen from the origin. A downward ray stops here at
        // distance 4, but with a mask of layer 0 it passes through and meets Floor at 9.
        AddCircle("Hidden", {0, -5}, 1, 3);
        AddCircle("Floor", {0, -10});
        // The two tie circles touch each other at (20, 0), so a ray along y = 0 meets both at the
        // same distance. Registration order has to decide, hence this one must be added first.
        AddCircle("TieUpper", {20, 1});
        AddCircle("TieLower", {20, -1});
        // Spans x from 29 to 31, with Survivor behind it from 34 to 36. A ray from x = 28 hits at
        // distance 1, or at 6 once this collider is gone.
        doomed = &AddCircle("Doomed", {30, 0});
        AddCircle("Survivor", {35, 0});
        // Takes the colliders in. There is no later Step, so the change made by a row has to be
        // noticed without another rebuild.
        runtime.Step();
    }

    void Apply(Change change)
    {
        switch (change) {
        case Change::None:
            break;
        case Change::DestroyObject:
            runtime.DestroyNow(doomed->Object());
            break;
        case Change::DisableCollider:
            doomed->SetEnabled(false);
            break;
        case Change::DeactivateObject:
            doomed->Object().SetActive(false);
            break;
        }
    }

    // Members are initialised before the constructor body runs, so the runtime already exists when
    // the first object is created.
    Engine::Runtime runtime;
    CircleCollider* doomed = nullptr;
};

TEST_P(Physics2DQueryTest, FindsWhatTheTableSays)
{
    const QueryCase& query = GetParam();
    Apply(query.change);
    // Called after the Step that took the colliders in, and they must still be found, so
    // installing may not begin with an empty set.
    const Physics2D& physics = Physics2D::Install(runtime);

    if (query.query == Query::Ray) {
        const auto hit = physics.Raycast(query.at, query.direction, query.reach, query.mask);
        // Ends the test on a mismatch, so a hit is never compared with the front of an empty list.
        ASSERT_EQ(hit.has_value(), !query.found.empty());
        if (hit) {
            EXPECT_EQ(hit->collider->Object().Name(), query.found.front());
            EXPECT_NEAR(hit->distance, query.distance, 1e-4f);
            EXPECT_NEAR(hit->point.x, query.point.x, 1e-4f);
            EXPECT_NEAR(hit->point.y, query.point.y, 1e-4f);
        }
    } else {
        // Starts with an entry in it to show that the query replaces the contents: if it appended,
        // an extra name would lead the list and even the rows that expect nothing would fail.
        std::vector<CircleCollider*> overlaps{doomed};
        physics.OverlapCircle(query.at, query.reach, query.mask, overlaps);
        std::vector<std::string> names;
        for (const auto* collider : overlaps) {
            names.push_back(collider->Object().Name());
        }
        // Order matters here. Around (7.5, 0) a radius of 1.5 reaches from 6 to 9 and just touches
        // Front's right edge and Behind's left edge; Behind comes first because it was registered
        // first.
        EXPECT_EQ(names, query.found);
    }
}

INSTANTIATE_TEST_SUITE_P(Queries, Physics2DQueryTest, testing::ValuesIn(QueryCases),
                         [](const testing::TestParamInfo<QueryCase>& info) { return info.param.name; });

TEST(Physics2DTest, QueriesSeeCollidersAsTheyWereWhenTheFrameBegan)
{
    Engine::Runtime runtime;
    auto& collider = AddCircle("Mover", {0, 0});
    const Physics2D& physics = Physics2D::Install(runtime);
    // Probes a single point by using a radius of zero, which still overlaps a circle that contains
    // the point.
    const auto found = [&](Vector2 at) {
        std::vector<CircleCollider*> overlaps;
        physics.OverlapCircle(at, 0, AllLayers, overlaps);
        return !overlaps.empty();
    };
    EXPECT_FALSE(found({0, 0})) << "no rebuild yet";

    // Both flags start with the value that fails the checks below, so a handler that never ran
    // cannot pass unnoticed.
    bool foundInUpdate = false;
    bool foundAtNewPlaceInUpdate = true;
    const int handler = runtime.AddPhaseHandler(Engine::FramePhase::Update, [&] {
        foundInUpdate = found({0, 0});
        // The move comes after this frame's rebuild, so the query on the next line still works
        // with the old position and finds nothing at x = 10.
        collider.GetTransform().SetPosition({10, 0, 0});
        foundAtNewPlaceInUpdate = found({10, 0});
    });
    runtime.Step();
    runtime.RemovePhaseHandler(handler);
    EXPECT_TRUE(foundInUpdate);
    EXPECT_FALSE(foundAtNewPlaceInUpdate);

    // The next rebuild picks up the new position and drops the old one, so both answers swap.
    runtime.Step();
    EXPECT_TRUE(found({10, 0}));
    EXPECT_FALSE(found({0, 0}));
}

TEST(Physics2DTest, AColliderDestroyedInAFrameIsGoneForTheRestOfIt)
{
    Engine::Runtime runtime;
    auto& victim = AddCircle("Victim", {0, 0});
    const Physics2D& physics = Physics2D::Install(runtime);
    runtime.Step();

    // Has three states: empty shows that the handler never ran. Comparing an empty optional with
    // false gives unequal, so that case fails as well.
    std::optional<bool> hitAfterDestroy;
    (void)runtime.AddPhaseHandler(Engine::FramePhase::Update, [&] { Engine::Destroy(&victim.Object()); });
    (void)runtime.AddPhaseHandler(Engine::FramePhase::AfterDestroy, [&] {
        hitAfterDestroy = physics.Raycast({-5, 0}, {1, 0}, Far, AllLayers).has_value();
    });
    // This frame takes the victim in again before Update destroys it. The query in AfterDestroy
    // therefore checks that the removal reaches a set built earlier in the same frame.
    runtime.Step();
    EXPECT_EQ(hitAfterDestroy, false);
}

TEST(Physics2DTest, AColliderEnabledAgainComesBackAfterTheNextRebuild)
{
    Engine::Runtime runtime;
    auto& first = AddCircle("First", {0, 0});
    AddCircle("Second", {0, 0});
    const Physics2D& physics = Physics2D::Install(runtime);
    runtime.Step();
    // Disabling takes the collider out of the current set at once; enabling it again does not put
    // it back until the next Step. Until then just Second is found, although both are enabled.
    first.SetEnabled(false);
    first.SetEnabled(true);

    std::vector<CircleCollider*> overlaps;
    physics.OverlapCircle({0, 0}, 1, AllLayers, overlaps);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0]->Object().Name(), "Second");

    runtime.Step();
    // Reuses the vector that still holds Second. The size of 2 rather than 3 relies on the query
    // clearing it first.
    physics.OverlapCircle({0, 0}, 1, AllLayers, overlaps);
    ASSERT_EQ(overlaps.size(), 2u);
    EXPECT_EQ(overlaps[0]->Object().Name(), "Second") << "registered again, so now the later one";
    EXPECT_EQ(overlaps[1]->Object().Name(), "First");
}

// Layers run from 0 to 31, one for each bit of the mask, so 32 and -1 have no bit to match. A
// radius must be neither negative nor NaN.
TEST(Physics2DTest, ABadLayerOrRadiusIsReportedAndNeverFound)
{
    // Declared before the runtime, so it is already capturing when the colliders are added and
    // stepped.
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    AddCircle("Layer 32", {0, 0}, 1, 32);
    AddCircle("Layer -1", {0, 0}, 1, -1);
    AddCircle("Negative", {0, 0}, -1, 0);
    AddCircle("Broken", {0, 0}, NaN, 0);
    runtime.Step();

    std::vector<CircleCollider*> overlaps;
    // A radius of 100 around the shared centre would take in each of the four if its bad value
    // were let through.
    Physics2D::Install(runtime).OverlapCircle({0, 0}, 100, AllLayers, overlaps);
    EXPECT_TRUE(overlaps.empty());
    EXPECT_FALSE(Physics2D::Install(runtime).Raycast({-5, 0}, {1, 0}, Far, AllLayers).has_value());
    // Each bad collider needs an error of its own that names its object; one message for all of
    // them would not pass.
    for (const char* name : {"Layer 32", "Layer -1", "Negative", "Broken"}) {
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("CircleCollider on '") + name + "'")) << name;
    }
}

}
