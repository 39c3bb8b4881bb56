#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Notes its disable and destroy hooks and counts the frames its routine sees.
class Ticking : public Engine::Component {
public:
    Ticking(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    int ticks = 0;
    Engine::RoutineId routine = 0;

    Engine::Routine Tick(int* counter)
    {
        while (true) {
            co_await Engine::NextFrame();
            ++*counter;
        }
    }

protected:
    void Start() override { routine = StartRoutine(Tick(&ticks)); }
    void OnDisable() override { _journal.push_back(_label + ".OnDisable"); }
    void OnDestroy() override { _journal.push_back(_label + ".OnDestroy"); }

private:
    Journal& _journal;
    std::string _label;
};

class TreeDestroyTest : public testing::Test {
protected:
    Ticking& Add(Engine::GameObject& object, const std::string& label) { return object.AddComponent<Ticking>(journal, label); }
    Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name)
    {
        return Engine::GameObject::Create(name, &parent.GetTransform());
    }

    Journal journal;
    Engine::Runtime runtime;
};

TEST_F(TreeDestroyTest, WholeTreesGoInOneFrameInOrderAndTheirRoutinesStop)
{
    auto& unit = Engine::GameObject::Create("Unit");
    auto& a = Add(unit, "unit.a");
    Add(unit, "unit.b");
    auto& bar = Child(unit, "Bar");
    Add(bar, "bar");
    Add(Child(bar, "Fill"), "fill");
    auto& other = Engine::GameObject::Create("Other");
    Add(other, "other");
    auto& keeper = Add(Engine::GameObject::Create("Keeper"), "keeper");
    int managed = 0;
    keeper.StartRoutine(keeper.Tick(&managed));
    runtime.Step();
    runtime.Step();
    ASSERT_EQ(a.ticks, 1);
    ASSERT_EQ(runtime.GetScheduler().RoutineCount(), 7u);
    const Engine::RoutineId unitRoutine = a.routine;

    Engine::Destroy(&other);
    Engine::Destroy(&unit);
    runtime.Step();

    const Journal expected{"other.OnDisable", "other.OnDestroy",
        "unit.a.OnDisable", "unit.b.OnDisable", "bar.OnDisable", "fill.OnDisable",
        "unit.a.OnDestroy", "unit.b.OnDestroy", "bar.OnDestroy", "fill.OnDestroy"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 2u);
    EXPECT_FALSE(runtime.GetScheduler().IsRunning(unitRoutine));
    EXPECT_EQ(runtime.GetScheduler().WaitingCount(), 2u);
    EXPECT_EQ(runtime.Scenes().ActiveScene()->RootObjects().size(), 1u);

    const int keeperTicks = keeper.ticks;
    const int managedTicks = managed;
    runtime.Step();
    EXPECT_EQ(keeper.ticks, keeperTicks + 1);
    EXPECT_EQ(managed, managedTicks + 1);
}

TEST_F(TreeDestroyTest, DestroyedChildrenAreSkippedUntilTheEndOfTheFrameAndTheRestKeepTheirOrder)
{
    auto& parent = Engine::GameObject::Create("Parent");
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        Add(Child(parent, name), name);
    }
    Engine::Transform& transform = parent.GetTransform();
    runtime.DestroyNow(transform.GetChild(0).Object());
    runtime.DestroyNow(transform.GetChild(2).Object());

    EXPECT_EQ(parent.Children().size(), 5u);
    ASSERT_EQ(transform.ChildCount(), 3u);
    EXPECT_EQ(transform.GetChild(0).Object().Name(), "B");
    EXPECT_EQ(transform.GetChild(1).Object().Name(), "C");
    EXPECT_EQ(transform.GetChild(2).Object().Name(), "E");
    EXPECT_EQ(transform.GetChild(2).SiblingIndex(), 2u);
    EXPECT_EQ(transform.Find("A"), nullptr);
    EXPECT_EQ(&parent.GetComponentInChildren<Ticking>()->Object(), &transform.GetChild(0).Object());

    transform.GetChild(2).SetSiblingIndex(1);
    runtime.Step();

    EXPECT_EQ(parent.Children().size(), 3u);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        names.push_back(transform.GetChild(i).Object().Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"B", "E", "C"}));
}

TEST_F(TreeDestroyTest, ActivationWalksSurviveHooksThatAddOrDestroyChildren)
{
    // The first child's enable hook destroys its next sibling and adds a new last child.
    class Reshaper : public Engine::Component {
    protected:
        void OnEnable() override
        {
            auto& parent = *Object().Parent();
            Engine::Runtime::Current().DestroyNow(parent.GetTransform().GetChild(1).Object());
            Engine::GameObject::Create("Added", &parent.GetTransform());
        }
    };
    auto& parent = Engine::GameObject::Create("Parent");
    parent.SetActive(false);
    Child(parent, "First").AddComponent<Reshaper>();
    Add(Child(parent, "Doomed"), "doomed");
    Add(Child(parent, "Last"), "last");

    parent.SetActive(true);
    parent.SetActive(false);

    // The destroyed sibling never woke, so only the last child, reached after it, reports.
    EXPECT_EQ(journal, (Journal{"last.OnDisable"}));
    EXPECT_EQ(parent.GetTransform().ChildCount(), 3u);
    EXPECT_EQ(parent.GetTransform().GetChild(2).Object().Name(), "Added");
}

}
