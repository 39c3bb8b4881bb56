/*
 * Destroys objects and whole trees and checks the order of their hooks, the end of their routines,
 * the child lists seen in between, and when memory is given back. Ticking writes its hooks into a
 * shared journal, whose exact sequence the tests compare. Destruction has two stages: first the
 * hooks run and handles turn null, then a release queue frees the memory in later frames, a
 * limited amount at a time. Destroy leaves the first stage to the next Step, while DestroyNow
 * makes the object disappear from lookups at once.
 */
#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ReleaseQueue.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

    // Waits before it counts, so the frame that starts the routine adds nothing. The counter is
    // passed in so that one component can run several of these with separate counts.
    Engine::Routine Tick(int* counter)
    {
        while (true) {
            co_await Engine::NextFrame();
            ++*counter;
        }
    }

protected:
    // Keeps the id so that a test can ask the scheduler about this routine after the component
    // itself is gone.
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

    // Outlives the runtime because it is declared first; components hold a reference to it and may
    // still write to it while the runtime is torn down.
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
    // A second routine on the same component, counting into a local variable instead of the
    // component's own ticks.
    keeper.StartRoutine(keeper.Tick(&managed));
    runtime.Step();
    runtime.Step();
    // The first Step runs Start, which begins the routine, and the second resumes it once, hence
    // one tick after two frames.
    ASSERT_EQ(a.ticks, 1);
    // Six Ticking components start one routine each, and the extra one on the keeper makes seven.
    ASSERT_EQ(runtime.GetScheduler().RoutineCount(), 7u);
    const Engine::RoutineId unitRoutine = a.routine;

    // Other is destroyed before Unit although it was created later, so the journal shows that the
    // order of the Destroy calls decides.
    Engine::Destroy(&other);
    Engine::Destroy(&unit);
    runtime.Step();

    // Within a tree, every OnDisable comes before the first OnDestroy. Both passes visit parents
    // before children, and components in the order they were added.
    const Journal expected{"other.OnDisable", "other.OnDestroy",
        "unit.a.OnDisable", "unit.b.OnDisable", "bar.OnDisable", "fill.OnDisable",
        "unit.a.OnDestroy", "unit.b.OnDestroy", "bar.OnDestroy", "fill.OnDestroy"};
    EXPECT_EQ(journal, expected);
    // What remains are the keeper's own routine and the extra one; five went with their
    // components.
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 2u);
    EXPECT_FALSE(runtime.GetScheduler().IsRunning(unitRoutine));
    EXPECT_EQ(runtime.GetScheduler().WaitingCount(), 2u);
    EXPECT_EQ(runtime.Scenes().ActiveScene()->RootObjects().size(), 1u);

    const int keeperTicks = keeper.ticks;
    const int managedTicks = managed;
    runtime.Step();
    // Exactly one more tick shows that removing the other routines neither skipped the survivors
    // nor resumed them twice.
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
    // Index 2 is D here, not C: A is already skipped, so the live children are B, C, D and E.
    runtime.DestroyNow(transform.GetChild(2).Object());

    // Children() still holds the destroyed entries until the end of the frame, while the
    // transform's indices count just the live ones. The two must not be mixed in one loop.
    EXPECT_EQ(parent.Children().size(), 5u);
    ASSERT_EQ(transform.ChildCount(), 3u);
    EXPECT_EQ(transform.GetChild(0).Object().Name(), "B");
    EXPECT_EQ(transform.GetChild(1).Object().Name(), "C");
    EXPECT_EQ(transform.GetChild(2).Object().Name(), "E");
    EXPECT_EQ(transform.GetChild(2).SiblingIndex(), 2u);
    EXPECT_EQ(transform.Find("A"), nullptr);
    EXPECT_EQ(&parent.GetComponentInChildren<Ticking>()->Object(), &transform.GetChild(0).Object());

    // Moves E from live index 2 to 1, between B and C. The dead entries still in the list must not
    // shift the target, and the cleanup in the next Step must keep the new order.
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
            // The walk that called this hook is at child 0, so this destroys the very child it
            // would visit next, and the line after makes the list grow. The walk has to cope with
            // both.
            Engine::Runtime::Current().DestroyNow(parent.GetTransform().GetChild(1).Object());
            Engine::GameObject::Create("Added", &parent.GetTransform());
        }
    };
    auto& parent = Engine::GameObject::Create("Parent");
    // The children are added under an inactive parent, so no enable hook runs until
    // SetActive(true) below walks over all of them.
    parent.SetActive(false);
    Child(parent, "First").AddComponent<Reshaper>();
    Add(Child(parent, "Doomed"), "doomed");
    Add(Child(parent, "Last"), "last");

    parent.SetActive(true);
    parent.SetActive(false);

    // The destroyed sibling never woke, so only the last child, reached after it, reports.
    EXPECT_EQ(journal, (Journal{"last.OnDisable"}));
    // First, Last and Added; the destroyed child is no longer counted even though no Step has run.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 3u);
    EXPECT_EQ(parent.GetTransform().GetChild(2).Object().Name(), "Added");
}

class ReleaseTest : public TreeDestroyTest {
protected:
    // Objects with a child each, and what tells whether their memory is still there.
    std::vector<std::weak_ptr<Engine::GameObject>> Crowd(std::size_t count)
    {
        std::vector<std::weak_ptr<Engine::GameObject>> crowd;
        for (std::size_t i = 0; i < count; ++i) {
            auto& object = Engine::GameObject::Create("Fighter");
            Add(Child(object, "Bar"), "bar");
            // Weak pointers do not keep the objects alive, so an expired one proves that the
            // engine has let go of the memory.
            crowd.push_back(object.weak_from_this());
        }
        return crowd;
    }
    static std::size_t Released(const std::vector<std::weak_ptr<Engine::GameObject>>& crowd)
    {
        return static_cast<std::size_t>(std::count_if(crowd.begin(), crowd.end(), [](const auto& weak) { return weak.expired(); }));
    }
    static void DestroyAll(const std::vector<std::weak_ptr<Engine::GameObject>>& crowd)
    {
        for (const auto& weak : crowd) {
            // The shared pointer from lock() lives until the end of this statement, so the object
            // cannot vanish during the call.
            Engine::Destroy(weak.lock().get());
        }
    }
};

TEST_F(ReleaseTest, ACrowdDestroyedInOneFrameIsReleasedABoundedShareAFrameFromTheNextFrameOn)
{
    constexpr std::size_t Share = Engine::ReleaseQueue::PerFrame;
    // Three full shares and a remainder of 10, so the fourth releasing frame is only partly
    // filled.
    const auto crowd = Crowd(3 * Share + 10);
    runtime.Step();
    Engine::Handle<Engine::GameObject> first(crowd.front().lock().get());

    DestroyAll(crowd);
    runtime.Step();
    // The frame that runs the hooks frees nothing; releasing begins with the next one.
    EXPECT_EQ(Released(crowd), 0u) << "hooks ran, memory kept";
    // The Ticking sits on each fighter's child, which writes one OnDisable and one OnDestroy, so
    // there are two entries for each fighter.
    EXPECT_EQ(journal.size(), 2 * crowd.size());
    // The handle is already null although the memory still exists, so a handle tells whether an
    // object is destroyed, not whether it is freed.
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_TRUE(runtime.Scenes().ActiveScene()->RootObjects().empty());

    std::vector<std::size_t> released;
    for (int frame = 0; frame < 4; ++frame) {
        runtime.Step();
        // Counts are cumulative, which is why the expected values climb from one share to the
        // whole crowd.
        released.push_back(Released(crowd));
    }
    EXPECT_EQ(released, (std::vector<std::size_t>{Share, 2 * Share, 3 * Share, crowd.size()})) << "oldest first, a share a frame";
}

TEST_F(ReleaseTest, AFewDestroyedObjectsGoInTheNextFrameAndShutdownReleasesEverythingWaiting)
{
    const auto few = Crowd(3);
    const auto many = Crowd(2 * Engine::ReleaseQueue::PerFrame);
    runtime.Step();
    DestroyAll(few);
    runtime.Step();
    DestroyAll(many);
    // This one Step frees the few from the frame before and only queues the many, so the two
    // groups show different stages at the same time.
    runtime.Step();
    EXPECT_EQ(Released(few), few.size());
    EXPECT_EQ(Released(many), 0u);

    // Shutdown ignores the share: two full shares go in one call, so nothing is left waiting for a
    // frame that will not come.
    runtime.Shutdown();
    EXPECT_EQ(Released(many), many.size());
}

TEST_F(ReleaseTest, ABacklogLargerThanEightSharesGoesAnEighthAFrame)
{
    // An eighth of 16 shares is 2 shares, more than the fixed share, so the larger amount applies
    // and a big backlog shrinks faster.
    const auto crowd = Crowd(16 * Engine::ReleaseQueue::PerFrame);
    runtime.Step();
    DestroyAll(crowd);
    runtime.Step();
    // The first Step destroys, the second makes the first release.
    runtime.Step();
    EXPECT_EQ(Released(crowd), crowd.size() / 8);
}

}
