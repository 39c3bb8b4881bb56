/*
 * Checks how transforms combine positions, rotations and scales through a parent, how reparenting
 * and sibling order behave, and how an up vector maps to a rotation. Most tests share one parent
 * that is moved, turned and scaled, so an error in the order of these steps shows up as a wrong
 * number. A local point is scaled first, then rotated, then moved by the parent's position; going
 * from world to local undoes this in reverse. Rotations are degrees, positive to the left.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Compares each axis within 1e-4, since rotating by sine and cosine leaves small rounding errors
// that an exact comparison would reject.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

std::vector<std::string> ChildNames(const Engine::Transform& transform)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        names.push_back(transform.GetChild(i).Object().Name());
    }
    return names;
}

class TransformTest : public testing::Test {
protected:
    TransformTest()
    {
        // A parent at (1, 1), turned a quarter to the left and scaled by 2.
        parent.SetPosition({1.0f, 1.0f, 0.0f});
        parent.SetRotation(90.0f);
        parent.SetLocalScale({2.0f, 2.0f, 1.0f});
    }

    Engine::Runtime runtime;
    // Must stay below the runtime. Members are initialised in declaration order, and Create is
    // given no runtime, so one has to exist before this line runs.
    Engine::Transform& parent = Engine::GameObject::Create("Parent").GetTransform();
};

TEST_F(TransformTest, ChildPoseComposesWithTheParent)
{
    auto& child = Engine::GameObject::Create("Child", &parent).GetTransform();
    child.SetLocalPosition({1.0f, 0.0f, 0.0f});
    child.SetLocalRotation(30.0f);

    // Local (1, 0) scaled by 2 is (2, 0), turned by 90 degrees is (0, 2), and moved by (1, 1) is
    // (1, 3). The rotations simply add: 90 + 30 = 120.
    ExpectNear(child.Position(), {1.0f, 3.0f, 0.0f});
    EXPECT_NEAR(child.Rotation(), 120.0f, 1e-4f);
    ExpectNear(child.LossyScale(), {2.0f, 2.0f, 1.0f});
    ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());

    // The way back: (-1, 1) minus the parent's (1, 1) is (-2, 0), turned by -90 degrees is (0, 2),
    // and divided by 2 is (0, 1).
    child.SetPosition({-1.0f, 1.0f, 0.0f});
    ExpectNear(child.LocalPosition(), {0.0f, 1.0f, 0.0f});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo)
{
    auto& kept = Engine::GameObject::Create("Kept").GetTransform();
    kept.SetPosition({3.0f, 1.0f, 0.0f});
    kept.SetRotation(10.0f);
    // Keeping the world pose means the local values are recomputed. Under a parent scaled by 2 and
    // turned by 90, a world scale of 1 needs a local scale of 0.5, and a world rotation of 10 a
    // local one of -80.
    kept.SetParent(&parent);
    ExpectNear(kept.Position(), {3.0f, 1.0f, 0.0f});
    EXPECT_NEAR(kept.Rotation(), 10.0f, 1e-4f);
    ExpectNear(kept.LossyScale(), {1.0f, 1.0f, 1.0f});

    auto& moved = Engine::GameObject::Create("Moved").GetTransform();
    moved.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // With false the local values stay and the world pose changes instead, here from (1, 0) to (1,
    // 3).
    moved.SetParent(&parent, false);
    ExpectNear(moved.LocalPosition(), {1.0f, 0.0f, 0.0f});
    ExpectNear(moved.Position(), {1.0f, 3.0f, 0.0f});
}

TEST_F(TransformTest, ParentCannotBecomeItsOwnDescendant)
{
    auto& child = Engine::GameObject::Create("Child", &parent).GetTransform();
    // Accepting this would close a loop between the two transforms. The call is refused and both
    // existing links stay as they were.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(TransformTest, SiblingIndexOrdersTheChildren)
{
    for (const char* name : {"A", "B", "C"}) {
        Engine::GameObject::Create(name, &parent);
    }
    auto& a = parent.GetChild(0);
    // The reference follows the transform, not the slot, so it can be used for further moves after
    // its index has changed from 0 to 2.
    a.SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(a.SiblingIndex(), 2u);
    a.SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"A", "B", "C"}));
    // An index past the end is clamped to the last place: B goes behind C.
    parent.GetChild(1).SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(parent.Find("C"), &parent.GetChild(1));
    EXPECT_EQ(parent.Find("D"), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheComponents)
{
    class Live : public Engine::Component {};
    auto& object = Engine::GameObject::Create("Object");
    auto& live = object.AddComponent<Live>();
    parent.Object().SetActive(false);
    object.GetTransform().SetParent(&parent);
    EXPECT_FALSE(live.IsActiveAndEnabled());
    // The object's own active flag was never changed, so leaving the inactive parent is enough to
    // make its component live again.
    object.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(live.IsActiveAndEnabled());
}

// The difference of two angles in degrees, folded into [-180, 180).
float AngleBetween(float a, float b) { return std::remainder(a - b, 360.0f); }

struct UpCase {
    Engine::Vector3 up;
    float rotation;
};

TEST(TransformUpTest, UpAxisAndRotationAgree)
{
    Engine::Runtime runtime;
    auto& transform = Engine::GameObject::Create("Arrow").GetTransform();
    // Up is +y at rotation 0, so pointing right takes -90 and the diagonal (1, 1) takes -45. The
    // row of length 2 shows that the vector need not be normalised.
    for (const UpCase& row : {UpCase{{0.0f, 1.0f, 0.0f}, 0.0f}, UpCase{{1.0f, 0.0f, 0.0f}, -90.0f},
                              UpCase{{-1.0f, 0.0f, 0.0f}, 90.0f}, UpCase{{0.0f, -2.0f, 0.0f}, 180.0f},
                              UpCase{{1.0f, 1.0f, 0.0f}, -45.0f}}) {
        SCOPED_TRACE(row.rotation);
        transform.SetUp(row.up);
        // Compares modulo a full turn: if the transform reports -180 where 180 is expected, the
        // difference of -360 folds to 0.
        EXPECT_NEAR(AngleBetween(transform.Rotation(), row.rotation), 0.0f, 1e-3f);
        const float length = std::sqrt(row.up.x * row.up.x + row.up.y * row.up.y);
        ExpectNear(transform.Up(), {row.up.x / length, row.up.y / length, 0.0f});
    }
    // A zero vector has no direction, so the rotation is kept. The expected -45 comes from the
    // last row of the loop above, and changing that row changes this check.
    transform.SetUp({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(transform.Rotation(), -45.0f, 1e-3f);
}

}
