/*
 * Checks that a transform's world position, rotation and scale stay right after something in its
 * parent chain changes. The fixture builds a chain four deep and a separate root, and each
 * parameter row makes one change to them. The test body reads the world values, applies the
 * change, and compares a second reading with values worked out recursively from the locals. The
 * first reading is essential: without it there might be nothing kept that the change could leave
 * stale.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

using Engine::Transform;
using Engine::Vector3;

struct World {
    Vector3 position;
    float rotation;
    Vector3 scale;
};

// The world transform worked out from the locals of the whole chain, with nothing kept.
World Uncached(const Transform& transform)
{
    const Transform* parent = transform.Parent();
    if (parent == nullptr) {
        return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    }
    const World above = Uncached(*parent);
    // The parent's scale stretches the local offset first, its rotation then turns it, and its
    // position is added last. For Middle under Top, (0.5, -1) is scaled by (2, 1.5) to (1, -1.5)
    // before the turn by 30 degrees, and the world rotation is 30 - 45 = -15.
    return {above.position + Engine::RotateDegrees(Vector3::Scale(above.scale, transform.LocalPosition()), above.rotation),
        above.rotation + transform.LocalRotation(), Vector3::Scale(above.scale, transform.LocalScale())};
}

// Hands the fixture's transforms to the change functions, which are defined outside the fixture
// and can't reach its protected members.
struct Chain {
    Transform& top;
    Transform& middle;
    Transform& bottom;
    Transform& leaf;
    Transform& other;
};

struct ChangeCase {
    const char* name;
    std::function<void(Chain&)> change;
};

class CachedTransformTest : public testing::TestWithParam<ChangeCase> {
protected:
    static Transform& Make(const char* name, Transform* parent, Vector3 position, float rotation, Vector3 scale)
    {
        Transform& transform = Engine::GameObject::Create(name, parent).GetTransform();
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
        transform.SetLocalScale(scale);
        return transform;
    }

    // Must stay the first member: members are initialised in declaration order, and the Make calls
    // below create objects that need a running engine.
    Engine::Runtime runtime;
    Transform& top = Make("Top", nullptr, {1.0f, 2.0f, 0.0f}, 30.0f, {2.0f, 1.5f, 1.0f});
    // Each parent is declared before its child, so the address taken here belongs to a reference
    // that is already bound.
    Transform& middle = Make("Middle", &top, {0.5f, -1.0f, 0.0f}, -45.0f, {0.5f, 2.0f, 1.0f});
    Transform& bottom = Make("Bottom", &middle, {3.0f, 0.25f, 1.0f}, 10.0f, {1.0f, 1.0f, 1.0f});
    Transform& leaf = Make("Leaf", &bottom, {-1.0f, 1.0f, 0.0f}, 5.0f, {1.2f, 0.8f, 1.0f});
    Transform& other = Make("Other", nullptr, {-4.0f, 6.0f, 0.0f}, 120.0f, {3.0f, 3.0f, 1.0f});
    Chain chain{top, middle, bottom, leaf, other};
};

TEST_P(CachedTransformTest, WorldValuesMatchTheUncachedFormulaAfterTheChange)
{
    const std::array<Transform*, 5> all{&top, &middle, &bottom, &leaf, &other};
    // Every world value is read first, so that a stale one would show.
    for (const Transform* transform : all) {
        (void)transform->Position();
        (void)transform->Rotation();
        (void)transform->LossyScale();
    }
    GetParam().change(chain);
    for (const Transform* transform : all) {
        // Worked out after the change, so it follows the new parents and locals; no row has to
        // carry expected numbers.
        const World expected = Uncached(*transform);
        const std::string name = transform->Object().Name();
        EXPECT_FLOAT_EQ(transform->Position().x, expected.position.x) << name;
        EXPECT_FLOAT_EQ(transform->Position().y, expected.position.y) << name;
        EXPECT_FLOAT_EQ(transform->Position().z, expected.position.z) << name;
        EXPECT_FLOAT_EQ(transform->Rotation(), expected.rotation) << name;
        EXPECT_FLOAT_EQ(transform->LossyScale().x, expected.scale.x) << name;
        EXPECT_FLOAT_EQ(transform->LossyScale().y, expected.scale.y) << name;
    }
}

const ChangeCase ChangeCases[] = {
    {"Nothing", [](Chain&) {}},
    {"TopMoves", [](Chain& c) { c.top.SetLocalPosition({7.0f, -3.0f, 0.0f}); }},
    {"MiddleMovesInTheWorld", [](Chain& c) { c.middle.SetPosition({0.0f, 0.0f, 2.0f}); }},
    {"TopTurns", [](Chain& c) { c.top.SetLocalRotation(200.0f); }},
    {"MiddleTurnsInTheWorld", [](Chain& c) { c.middle.SetRotation(-75.0f); }},
    {"BottomPointsUp", [](Chain& c) { c.bottom.SetUp({1.0f, 1.0f, 0.0f}); }},
    {"TopScales", [](Chain& c) { c.top.SetLocalScale({0.25f, 4.0f, 1.0f}); }},
    {"BottomMovesUnderOtherKeepingItsPlace", [](Chain& c) { c.bottom.SetParent(&c.other); }},
    {"BottomMovesUnderOtherKeepingItsLocals", [](Chain& c) { c.bottom.SetParent(&c.other, false); }},
    {"MiddleBecomesARoot", [](Chain& c) { c.middle.SetParent(nullptr); }},
    {"OtherGoesUnderTheLeaf", [](Chain& c) { c.other.SetParent(&c.leaf, false); }},
    {"TopMovesAfterLeafWasReadAgain",
     [](Chain& c) {
         (void)c.leaf.Position();
         // The leaf has just been read, so the move happens above fresh values. Only the middle is
         // read before the bottom turns, which leaves the bottom and the leaf to take in two
         // changes at once.
         c.top.SetLocalPosition({-2.0f, 9.0f, 0.0f});
         (void)c.middle.Position();
         c.bottom.SetLocalRotation(33.0f);
     }},
};

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Changes, CachedTransformTest, testing::ValuesIn(ChangeCases),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}
