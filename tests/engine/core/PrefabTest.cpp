/*
 * Tests how templates are turned into live objects. A template pairs a name with a builder
 * function that adds components and children to a new root, and Awake is held back until the
 * builder has finished, so that components can find each other whatever the order they were added
 * in. The tests use small probe components that record what they saw in Awake, and cover
 * placement, inactive templates, nested instantiation and a builder that throws.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Body : public Engine::Component {
public:
    // A count and not a flag, so that a second Awake would show as well as a missing one.
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

class Weapon : public Engine::Component {};

// Looks up what the template gives it: a sibling added after it and a component on a child.
class Brain : public Engine::Component {
public:
    // Stays null until Awake looks it up; if Awake ran as soon as the component was added, both
    // lookups would find nothing.
    Body* sibling = nullptr;
    Weapon* childWeapon = nullptr;
    bool awoken = false;

protected:
    void Awake() override
    {
        awoken = true;
        sibling = GetComponent<Body>();
        childWeapon = Object().GetComponentInChildren<Weapon>();
    }
};

const Engine::Prefab Soldier{"Soldier", [](Engine::GameObject& root) {
                                 // Added before the body and the weapon, which is what makes the
                                 // lookups in its Awake a real test of the delay.
                                 root.AddComponent<Brain>();
                                 root.AddComponent<Body>();
                                 auto& hand = Engine::GameObject::Create("Hand", &root.GetTransform());
                                 hand.GetTransform().SetLocalPosition({0.5f, 0.0f, 0.0f});
                                 hand.AddComponent<Weapon>();
                             }};

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(PrefabTest, AwakeSeesTheWholeTemplate)
{
    Engine::Runtime runtime;
    auto& soldier = Engine::Instantiate(Soldier);
    auto* brain = soldier.GetComponent<Brain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_TRUE(brain->awoken);
    EXPECT_EQ(brain->sibling, soldier.GetComponent<Body>());
    ASSERT_NE(brain->childWeapon, nullptr);
    EXPECT_EQ(brain->childWeapon->Object().Name(), "Hand");
    EXPECT_EQ(soldier.Name(), "Soldier");
    EXPECT_TRUE(brain->IsActiveAndEnabled());
}

TEST(PrefabTest, PlacesTheInstanceInWorldSpaceUnderTheParent)
{
    Engine::Runtime runtime;
    auto& canvas = Engine::GameObject::Create("Canvas");
    canvas.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    canvas.GetTransform().SetRotation(90.0f);

    auto& soldier = Engine::Instantiate(Soldier, {3.0f, 4.0f, 0.0f}, 45.0f, &canvas.GetTransform());

    // The position and rotation passed in are meant in world space, so neither is shifted or
    // turned by the canvas.
    EXPECT_EQ(soldier.GetTransform().Parent(), &canvas.GetTransform());
    EXPECT_EQ(canvas.GetTransform().ChildCount(), 1u);
    ExpectNear(soldier.GetTransform().Position(), {3.0f, 4.0f, 0.0f});
    EXPECT_NEAR(soldier.GetTransform().Rotation(), 45.0f, 1e-4f);
    // The local rotation makes up for the parent's: 45 - 90 = -45.
    EXPECT_NEAR(soldier.GetTransform().LocalRotation(), -45.0f, 1e-4f);
    // The hand keeps its local offset, turned with the soldier.
    const float offset = 0.5f * std::sqrt(0.5f);
    // An offset of 0.5 along x, turned by 45 degrees, gives about 0.354 on both axes, so the hand
    // sits near (3.354, 4.354).
    ExpectNear(soldier.GetTransform().GetChild(0).Position(), {3.0f + offset, 4.0f + offset, 0.0f});
}

TEST(PrefabTest, InactiveTemplateWakesOnActivation)
{
    Engine::Runtime runtime;
    // A copy, because the shared template must stay active by default for the other tests.
    Engine::Prefab hidden = Soldier;
    hidden.activeByDefault = false;
    auto& soldier = Engine::Instantiate(hidden);
    EXPECT_FALSE(soldier.ActiveSelf());
    // The builder has run and the component exists, but Awake waits for the activation below.
    EXPECT_FALSE(soldier.GetComponent<Brain>()->awoken);

    soldier.SetActive(true);

    EXPECT_TRUE(soldier.GetComponent<Brain>()->awoken);
    EXPECT_NE(soldier.GetComponent<Brain>()->sibling, nullptr);
}

TEST(PrefabTest, ObjectsTouchedOutsideTheTemplateDuringTheBuildWakeAfterIt)
{
    Engine::Runtime runtime;
    auto& outsider = Engine::GameObject::Create("Outsider");
    const Engine::Prefab reachesOut{"Reacher", [&outsider](Engine::GameObject& root) {
                                        root.AddComponent<Body>();
                                        // The outsider is active and not part of the instance, yet
                                        // its new component is added while Awake is held back. It
                                        // must be woken exactly once when the build ends, neither
                                        // forgotten nor woken twice.
                                        outsider.AddComponent<Body>();
                                    }};

    Engine::Instantiate(reachesOut);

    EXPECT_EQ(outsider.GetComponent<Body>()->awakes, 1);
}

TEST(PrefabTest, InstantiateInsideAwakeBuildsAtOnce)
{
    Engine::Runtime runtime;
    class Spawner : public Engine::Component {
    public:
        Brain* spawned = nullptr;

    protected:
        // Runs while the outer instance is being woken. The inner template must be built and awake
        // by the time this call returns.
        void Awake() override { spawned = Engine::Instantiate(Soldier).GetComponent<Brain>(); }
    };
    const Engine::Prefab nest{"Nest", [](Engine::GameObject& root) { root.AddComponent<Spawner>(); }};

    auto& nestObject = Engine::Instantiate(nest);

    Brain* spawned = nestObject.GetComponent<Spawner>()->spawned;
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->awoken);
    EXPECT_NE(spawned->sibling, nullptr);
}

TEST(PrefabTest, FailingBuilderIsLoggedAndTheRestStillWakes)
{
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
    const Engine::Prefab broken{"Broken", [](Engine::GameObject& root) {
                                    root.AddComponent<Body>();
                                    // Thrown after the body was added, so the half-built root is
                                    // still returned and its body still wakes.
                                    throw std::runtime_error("missing sprite");
                                }};

    auto& object = Engine::Instantiate(broken);

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Building template 'Broken' failed: missing sprite"));
    EXPECT_EQ(object.GetComponent<Body>()->awakes, 1);
    // Holding back Awake must end even when the builder leaves by an exception.
    EXPECT_FALSE(runtime.AwakeDeferred());
}

}
