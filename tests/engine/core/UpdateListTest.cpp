/*
 * Checks that the engine knows for each component class whether it overrides the per-frame hooks,
 * and that classes without them still get their other hooks. The first test reads the flags kept
 * for each class; the second runs updating and non-updating components on one object and compares
 * a shared journal with the full expected sequence.
 */
#include "engine/core/ComponentClass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// No frame hooks: the runtime never visits it per frame, yet it starts, enables and disables.
class Quiet : public Engine::Component {
public:
    explicit Quiet(Journal& journal) : _journal(journal) {}

protected:
    void Start() override { _journal.push_back("quiet.Start"); }
    void OnEnable() override { _journal.push_back("quiet.OnEnable"); }
    void OnDisable() override { _journal.push_back("quiet.OnDisable"); }

private:
    Journal& _journal;
};

class Mover : public Engine::Component {
public:
    Mover(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

protected:
    void Update() override { _journal.push_back(_label + ".Update"); }
    Journal& _journal;
    std::string _label;
};

// Inherits Update and adds LateUpdate.
class Arrow : public Mover {
public:
    using Mover::Mover;

protected:
    void LateUpdate() override { _journal.push_back(_label + ".LateUpdate"); }
};

// Being final, it cannot be derived from, so a check that relies on a derived class has no way to
// inspect it. It overrides nothing, yet its flag is true.
class Sealed final : public Engine::Component {};

// A private override cannot be named from outside the class, the second case in which the flag
// falls back to true.
class Hidden : public Engine::Component {
private:
    void Update() override {}
};

TEST(UpdateListTest, OverridesAreFoundOncePerClassInheritedOnesIncluded)
{
    EXPECT_FALSE(Engine::ComponentClassOf<Quiet>().updates);
    EXPECT_FALSE(Engine::ComponentClassOf<Quiet>().lateUpdates);
    EXPECT_TRUE(Engine::ComponentClassOf<Mover>().updates);
    EXPECT_FALSE(Engine::ComponentClassOf<Mover>().lateUpdates);
    EXPECT_TRUE(Engine::ComponentClassOf<Arrow>().updates);
    EXPECT_TRUE(Engine::ComponentClassOf<Arrow>().lateUpdates);
    // What cannot be seen is taken as overridden, which costs time but never a missed call.
    EXPECT_TRUE(Engine::ComponentClassOf<Sealed>().updates);
    EXPECT_TRUE(Engine::ComponentClassOf<Hidden>().updates);
    // Arrow inherits from Mover but needs its own entry, because the two differ in lateUpdates.
    EXPECT_NE(Engine::ComponentClassOf<Mover>().id, Engine::ComponentClassOf<Arrow>().id);
}

TEST(UpdateListTest, AComponentWithoutUpdateIsAddedEnabledAndDisabledAmongUpdatersInCreationOrder)
{
    // Declared before the runtime so that components destroyed with it still refer to a live
    // journal.
    Journal journal;
    Engine::Runtime runtime;
    auto& object = Engine::GameObject::Create("Unit");
    object.AddComponent<Arrow>(journal, "first");
    auto& quiet = object.AddComponent<Quiet>(journal);
    // Adding the component has already run OnEnable, so this adds an OnDisable. Start does not run
    // in the first Step, since the component is disabled by then.
    quiet.SetEnabled(false);
    object.AddComponent<Mover>(journal, "second");
    runtime.Step();
    journal.push_back("enable");
    // OnEnable runs inside this call, but Start waits for the next Step, where it comes before
    // that frame's updates.
    quiet.SetEnabled(true);
    runtime.Step();
    journal.push_back("disable");
    quiet.SetEnabled(false);
    runtime.Step();

    // LateUpdate runs after every Update of the frame, so first.LateUpdate follows second.Update
    // although its component was added earlier.
    const Journal expected{"quiet.OnEnable", "quiet.OnDisable",
        "first.Update", "second.Update", "first.LateUpdate",
        "enable", "quiet.OnEnable",
        "quiet.Start", "first.Update", "second.Update", "first.LateUpdate",
        "disable", "quiet.OnDisable",
        "first.Update", "second.Update", "first.LateUpdate"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(quiet.HasStarted());
}

}
