/*
 * Looks up components by type, across the whole runtime and on a single object, and checks which
 * ones are found and in what order. A lookup by a base class also finds subclasses, even through a
 * second base that is not a component. Runtime lookups follow creation order and leave out
 * inactive objects, while lookups on one object follow the order in which components were added.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Unit : public Engine::Component {};
class Archer : public Unit {};
class Rock : public Engine::Component {};
// A second base, so that the component is not at the start of the object.
class Tagged {
public:
    virtual ~Tagged() = default;
    int tag = 7;
};
// Tagged comes first among the bases, so a pointer to the Unit part differs from one to the whole
// object, and lookups must convert pointers properly rather than reinterpret them.
class TaggedUnit : public Tagged, public Unit {};

TEST(TypeLookupTest, FindsSubclassesInCreationOrderAndOnlyWhatIsLiveOnActiveObjects)
{
    Engine::Runtime runtime;
    auto& first = Engine::GameObject::Create("First").AddComponent<Archer>();
    auto& hidden = Engine::GameObject::Create("Hidden").AddComponent<Unit>();
    hidden.Object().SetActive(false);
    auto& disabled = Engine::GameObject::Create("Disabled").AddComponent<Unit>();
    disabled.SetEnabled(false);
    Engine::GameObject::Create("Rock").AddComponent<Rock>();
    // An inactive object hides its components, but a component that is merely disabled is still
    // found.
    EXPECT_EQ(runtime.FindObjectsByType<Unit>(), (std::vector<Unit*>{&first, &disabled}));

    // Made after the type's index exists, and then destroyed, found and lost the same way.
    auto& later = Engine::GameObject::Create("Later").AddComponent<TaggedUnit>();
    auto& doomed = Engine::GameObject::Create("Doomed").AddComponent<Unit>();
    hidden.Object().SetActive(true);
    Engine::Destroy(&doomed.Object());
    // Hidden returns to its place by creation order instead of joining at the end. Doomed is still
    // listed because Destroy takes effect in the next Step.
    EXPECT_EQ(runtime.FindObjectsByType<Unit>(), (std::vector<Unit*>{&first, &hidden, &disabled, &later, &doomed}));
    runtime.Step();

    EXPECT_EQ(runtime.FindObjectsByType<Unit>(), (std::vector<Unit*>{&first, &hidden, &disabled, &later}));
    EXPECT_EQ(runtime.FindFirstObjectByType<Archer>(), &first);
    EXPECT_EQ(runtime.FindObjectsByType<Tagged>(), (std::vector<Tagged*>{&later}));
    // Reading the field proves that the pointer was adjusted to the Tagged part; a wrong address
    // would not give 7.
    EXPECT_EQ(runtime.FindFirstObjectByType<Tagged>()->tag, 7);
    Engine::Destroy(&first);
    runtime.Step();
    EXPECT_EQ(runtime.FindFirstObjectByType<Archer>(), nullptr);
    EXPECT_EQ(runtime.FindFirstObjectByType<Unit>(), &hidden);
}

TEST(TypeLookupTest, GetComponentGivesTheFirstMatchInComponentOrderSubclassesIncluded)
{
    Engine::Runtime runtime;
    auto& object = Engine::GameObject::Create("Holder");
    auto& archer = object.AddComponent<Archer>();
    auto& unit = object.AddComponent<Unit>();
    auto& tagged = object.AddComponent<TaggedUnit>();

    // Archer was added before the plain Unit, so the subclass wins: component order counts, not
    // how exactly the type matches.
    EXPECT_EQ(object.GetComponent<Unit>(), &archer);
    EXPECT_EQ(object.GetComponent<Archer>(), &archer);
    EXPECT_EQ(object.GetComponent<TaggedUnit>(), &tagged);
    EXPECT_EQ(object.GetComponent<Tagged>(), &tagged);
    EXPECT_EQ(object.GetComponent<Rock>(), nullptr);
    EXPECT_EQ(object.GetComponents<Unit>(), (std::vector<Unit*>{&archer, &unit, &tagged}));

    // Unlike Destroy, this needs no Step before the lookups move on to the next match.
    runtime.DestroyNow(archer);
    EXPECT_EQ(object.GetComponent<Unit>(), &unit);
    EXPECT_EQ(object.GetComponent<Archer>(), nullptr);
}

}
