/*
 * Tests the lifetime of Core::Singleton: how Instance finds or creates the one component, and when
 * it yields null. A probe type counts its Awake calls, so the tests can tell a fresh instance from
 * a reused one. Each test that needs a scene builds its own Engine::Runtime, because the instance
 * must not outlive the runtime it belongs to. Shutdown is watched by a second component that asks
 * for the instance from inside its quit and destroy hooks.
 */
#include "game/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "game/managers/GameManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Managers {

// It is declared in Managers because the created object is named after the full type name, which
// the tests look up as "(singleton) Managers.SingletonProbe".
class SingletonProbe : public Core::Singleton<SingletonProbe> {
public:
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

}

namespace {

using Managers::SingletonProbe;

// Looks only at the root objects of loaded scenes, so an object with a parent isn't found. A
// runtime must be current.
std::vector<Engine::GameObject*> ObjectsNamed(const std::string& name)
{
    std::vector<Engine::GameObject*> found;
    for (auto* scene : Engine::Runtime::Current().Scenes().LoadedScenes()) {
        for (auto* root : scene->RootObjects()) {
            if (root->Name() == name) {
                found.push_back(root);
            }
        }
    }
    return found;
}

TEST(SingletonTest, ManagersAreNamedAfterTheirFullTypeName)
{
    // The type name joins its parts with a dot, not with "::".
    EXPECT_EQ("(singleton) " + Engine::TypeName<Managers::GameManager>(), "(singleton) Managers.GameManager");
}

TEST(SingletonTest, MissingInstanceIsCreatedOnANamedObjectAndThenReused)
{
    Engine::Runtime runtime;
    SingletonProbe* first = SingletonProbe::Instance();
    ASSERT_NE(first, nullptr);
    // No step has run yet, so Awake must have been called within Instance itself.
    EXPECT_EQ(first->awakes, 1);
    EXPECT_EQ(ObjectsNamed("(singleton) Managers.SingletonProbe"), std::vector<Engine::GameObject*>{&first->Object()});

    EXPECT_EQ(SingletonProbe::Instance(), first);
    runtime.Step();
    EXPECT_EQ(SingletonProbe::Instance(), first);
    EXPECT_EQ(runtime.FindObjectsByType<SingletonProbe>().size(), 1u);
}

TEST(SingletonTest, ComponentAlreadyInTheSceneIsFoundEvenWhenDisabled)
{
    Engine::Runtime runtime;
    auto& placed = Engine::GameObject::Create("Managers").AddComponent<SingletonProbe>();
    // A disabled component on an active object still counts, so no second object may be created.
    placed.SetEnabled(false);
    EXPECT_EQ(SingletonProbe::Instance(), &placed);
    EXPECT_TRUE(ObjectsNamed("(singleton) Managers.SingletonProbe").empty());
}

TEST(SingletonTest, ComponentOnAnInactiveObjectDoesNotCount)
{
    Engine::Runtime runtime;
    auto& hidden = Engine::GameObject::Create("Hidden");
    // The object is switched off before the component is added. The search passes over it and a
    // new instance is created instead.
    hidden.SetActive(false);
    hidden.AddComponent<SingletonProbe>();
    SingletonProbe* instance = SingletonProbe::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Object().Name(), "(singleton) Managers.SingletonProbe");
}

TEST(SingletonTest, AfterItsObjectIsDestroyedAnotherIsFoundOrCreated)
{
    for (const bool another : {true, false}) {
        SCOPED_TRACE(another ? "another in the scene" : "none left");
        Engine::Runtime runtime;
        SingletonProbe* first = SingletonProbe::Instance();
        // Added only after the first instance is known, so the spare can't be picked in its place.
        SingletonProbe* spare = another ? &Engine::GameObject::Create("Spare").AddComponent<SingletonProbe>() : nullptr;
        // This only marks the object; until the step ends the frame, Instance must keep returning
        // the same component.
        Engine::Destroy(&first->Object());
        EXPECT_EQ(SingletonProbe::Instance(), first) << "the destruction waits for the end of the frame";
        runtime.Step();

        SingletonProbe* next = SingletonProbe::Instance();
        ASSERT_NE(next, nullptr);
        if (another) {
            EXPECT_EQ(next, spare);
        } else {
            EXPECT_EQ(next->Object().Name(), "(singleton) Managers.SingletonProbe");
            EXPECT_EQ(next->awakes, 1);
        }
    }
}

// The optionals tell a hook that never ran (empty) from one that ran and received null (set,
// holding nullptr).
struct ShutdownSightings {
    std::optional<SingletonProbe*> duringQuit;
    std::optional<SingletonProbe*> afterManagerDestroyed;
    std::optional<std::size_t> probesAfterManagerDestroyed;
};

// Asks for the manager at the points of the shutdown that come after the manager's own hooks.
class ShutdownWitness : public Engine::Component {
public:
    explicit ShutdownWitness(ShutdownSightings& sightings) : _sightings(sightings) {}

protected:
    void OnApplicationQuit() override { _sightings.duringQuit = SingletonProbe::Instance(); }
    void OnDestroy() override
    {
        _sightings.afterManagerDestroyed = SingletonProbe::Instance();
        // Counted after the request above, so a probe created by that request would show up here.
        _sightings.probesAfterManagerDestroyed = Engine::Runtime::Current().FindObjectsByType<SingletonProbe>().size();
    }

private:
    ShutdownSightings& _sightings;
};

TEST(SingletonTest, YieldsNothingFromQuitOnAndNeverCreatesWhileQuitting)
{
    // Declared before the runtime and so destroyed after it, because the witness holds a reference
    // to it until its last hook.
    ShutdownSightings sightings;
    Engine::Runtime runtime;
    // The probe has to exist before the shutdown; otherwise null answers would prove nothing about
    // an instance being withdrawn.
    ASSERT_NE(SingletonProbe::Instance(), nullptr);
    Engine::GameObject::Create("Witness").AddComponent<ShutdownWitness>(sightings);
    runtime.Step();

    runtime.Shutdown();

    // Compared with an optional that holds a null pointer, so the check also fails if the hook was
    // never called.
    EXPECT_EQ(sightings.duringQuit, std::optional<SingletonProbe*>(nullptr));
    EXPECT_EQ(sightings.afterManagerDestroyed, std::optional<SingletonProbe*>(nullptr));
    EXPECT_EQ(sightings.probesAfterManagerDestroyed, std::optional<std::size_t>(0));
    EXPECT_TRUE(ObjectsNamed("(singleton) Managers.SingletonProbe").empty());
}

TEST(SingletonTest, NextRunFindsAFreshInstance)
{
    {
        // The inner scope ends the first runtime before the second is built.
        Engine::Runtime runtime;
        ASSERT_NE(SingletonProbe::Instance(), nullptr);
    }
    Engine::Runtime runtime;
    SingletonProbe* instance = SingletonProbe::Instance();
    ASSERT_NE(instance, nullptr);
    // The count is checked instead of the address, since a new probe may be placed where the old
    // one was.
    EXPECT_EQ(instance->awakes, 1);
}

TEST(SingletonTest, NoRuntimeMeansNoInstance) { EXPECT_EQ(SingletonProbe::Instance(), nullptr); }

}
