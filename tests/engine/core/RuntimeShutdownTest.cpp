/*
 * Checks that a runtime can be torn down while coroutines are still suspended and objects refer to
 * each other. Busy components start three kinds of waiting work and point at one another in a
 * ring; the runtime is then destroyed or shut down from inside a frame. Success means no logged
 * errors and, after the shutdown, no objects or waiting work left.
 */
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Keeps a suspended task of its own, a routine and a handle to a peer, as game components do.
class Busy : public Engine::Component {
public:
    Engine::Handle<Busy> peer;
    int resumed = 0;

    void Begin()
    {
        _loading.emplace(Load());
        StartRoutine(Poll());
        Work().Forget();
    }

protected:
    void OnDestroy() override
    {
        // The ring guarantees that some peer is destroyed before this one, so the handle must be
        // asked again here and may give null.
        if (Busy* other = peer.Get()) {
            ++other->resumed;
        }
    }

private:
    Engine::Task<> Load()
    {
        co_await Engine::WaitForSeconds(100.0).BoundTo(this);
        ++resumed;
    }

    [[nodiscard]] Engine::Wait UntilDone() const
    {
        // These tests never bring the count near 1000, so the waits stay suspended until teardown.
        // The condition reads the component through "this" and must not be evaluated once it is
        // gone.
        return Engine::WaitUntil([this] { return resumed > 1000; });
    }

    Engine::Task<> Work()
    {
        co_await UntilDone().BoundTo(this);
        ++resumed;
    }

    Engine::Routine Poll()
    {
        while (true) {
            co_await UntilDone();
            ++resumed;
        }
    }

    // Empty until Begin; after that the component owns the suspended task, which is destroyed
    // along with it.
    std::optional<Engine::Task<>> _loading;
};

void Populate()
{
    auto& first = Engine::GameObject::Create("First").AddComponent<Busy>();
    // A child of the first object, so the ring runs across a parent link as well as separate
    // roots.
    auto& second = Engine::GameObject::Create("Second", &first.GetTransform()).AddComponent<Busy>();
    auto& third = Engine::GameObject::Create("Third").AddComponent<Busy>();
    first.peer = second;
    second.peer = third;
    third.peer = first;
    third.Object().DontDestroyOnLoad();
    for (Busy* busy : {&first, &second, &third}) {
        busy->Begin();
    }
}

TEST(RuntimeShutdownTest, TearsDownSuspendedWorkAndLinkedObjectsQuietly)
{
    TestSupport::LogCapture log;
    {
        // The inner scope ends the runtime before the log is read, so errors from its destructor
        // are caught too.
        Engine::Runtime runtime;
        Populate();
        runtime.Step();
    }
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

class Quitter : public Engine::Component {
protected:
    void Update() override { Engine::Runtime::Current().Shutdown(); }
};

TEST(RuntimeShutdownTest, ShutdownFromInsideAFrameEndsThatFrameSafely)
{
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    Populate();
    Engine::GameObject::Create("Quitter").AddComponent<Quitter>();
    // Objects are created both before and after the quitter, so the shutdown strikes with some on
    // either side of it in creation order.
    Populate();
    runtime.Step();

    EXPECT_TRUE(runtime.IsQuitting());
    EXPECT_TRUE(runtime.FindObjectsByType<Busy>().empty());
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
    EXPECT_EQ(runtime.GetScheduler().WaitingCount(), 0u);
    // A step after the shutdown must pass without logging an error.
    runtime.Step();
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

}
