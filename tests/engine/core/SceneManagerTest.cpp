/*
 * Registers three small scenes with a scene manager and checks what loading and unloading do to
 * them. Requests such as LoadScene, LoadSceneAsync and UnloadSceneAsync are queued, so the tests
 * follow one pattern: ask, check that nothing has changed yet, call runtime.Step(), then check the
 * result. The scene contents are roots carrying Tracked, whose hooks add to the fixture's shared
 * SceneEvents, so the counts show how many objects woke or were destroyed. Root and scene names
 * are compared as ordered lists, which makes order part of what is tested.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Marker : public Engine::Component {};

// Counts creation and destruction hooks of scene contents.
struct SceneEvents {
    int awakes = 0;
    int destroys = 0;
};

class Tracked : public Engine::Component {
public:
    explicit Tracked(SceneEvents& events) : _events(events) {}

protected:
    void Awake() override { ++_events.awakes; }
    void OnDestroy() override { ++_events.destroys; }

private:
    SceneEvents& _events;
};

std::vector<std::string> RootNames(const Engine::Scene& scene)
{
    std::vector<std::string> names;
    for (auto* root : scene.RootObjects()) {
        names.push_back(root->Name());
    }
    return names;
}

std::vector<std::string> LoadedSceneNames(Engine::SceneManager& scenes)
{
    std::vector<std::string> names;
    for (auto* scene : scenes.LoadedScenes()) {
        names.push_back(scene->Name());
    }
    return names;
}

class SceneManagerTest : public testing::Test {
protected:
    SceneManagerTest()
    {
        // Registration order sets the build index: Launcher is 0, Main is 1 and Menu is 2. The
        // tests load by these numbers, so reordering the list breaks them.
        for (const char* name : {"Launcher", "Main", "Menu"}) {
            // The builder runs at load time, after this loop has ended, so it copies the name
            // pointer. That is enough because the names are string literals, which live as long as
            // the program.
            Scenes().RegisterScene(name, [this, name](Engine::Scene&) {
                for (const char* root : {"First", "Second", "Third"}) {
                    Engine::GameObject::Create(std::string(name) + "." + root).AddComponent<Tracked>(events);
                }
            });
        }
    }

    Engine::SceneManager& Scenes() { return runtime.Scenes(); }

    // Each load gets its own Step, since a load takes effect only there. Afterwards Main is
    // active, Menu is loaded beside it, and six Tracked components exist.
    void LoadMainWithMenu()
    {
        Scenes().LoadScene(1);
        runtime.Step();
        (void)Scenes().LoadSceneAsync("Menu");
        runtime.Step();
    }

    // Declared before the runtime so that it is destroyed after it. A hook that runs while the
    // runtime goes down still has live counters to write to.
    SceneEvents events;
    Engine::Runtime runtime;
};

TEST_F(SceneManagerTest, ScenesHaveBuildIndicesInRegistrationOrder)
{
    EXPECT_EQ(Scenes().SceneCountInBuild(), 3);
    Scenes().LoadScene("Main");
    runtime.Step();
    ASSERT_NE(Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(Scenes().ActiveScene()->BuildIndex(), 1);
    EXPECT_EQ(RootNames(*Scenes().ActiveScene()), (std::vector<std::string>{"Main.First", "Main.Second", "Main.Third"}));
}

TEST_F(SceneManagerTest, AdditiveLoadCompletesOnALaterFrameBesideTheActiveScene)
{
    Scenes().LoadScene(1);
    runtime.Step();
    auto operation = Scenes().LoadSceneAsync("Menu");
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->IsDone());
    // Until the load completes, the scene cannot be found by name, even though the operation for
    // it already exists.
    EXPECT_EQ(Scenes().GetSceneByName("Menu"), nullptr);

    runtime.Step();

    EXPECT_TRUE(operation->IsDone());
    Engine::Scene* menu = Scenes().GetSceneByName("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsLoaded());
    EXPECT_EQ(RootNames(*menu), (std::vector<std::string>{"Menu.First", "Menu.Second", "Menu.Third"}));
    EXPECT_EQ(LoadedSceneNames(Scenes()), (std::vector<std::string>{"Main", "Menu"}));
    EXPECT_EQ(Scenes().ActiveScene()->Name(), "Main");
    // Three roots from Main and three from Menu. A higher count would mean that the additive load
    // had built Main again.
    EXPECT_EQ(events.awakes, 6);
}

TEST_F(SceneManagerTest, AdditiveLoadAskedForAfterASingleLoadCompletesAfterIt)
{
    Scenes().LoadScene(1);
    // Both loads are requested in the same frame, yet each takes its own Step: Main arrives in the
    // first, Menu in the second. Completed the other way round, the single load would replace
    // Menu.
    auto operation = Scenes().LoadSceneAsync("Menu");
    runtime.Step();
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(LoadedSceneNames(Scenes()), (std::vector<std::string>{"Main"}));
    runtime.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(LoadedSceneNames(Scenes()), (std::vector<std::string>{"Main", "Menu"}));
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneContentsOnALaterFrame)
{
    LoadMainWithMenu();
    // A handle turns false once its object is destroyed, so it can still be tested after the
    // unload, when a raw pointer would no longer be usable.
    Engine::Handle<Engine::GameObject> menuRoot = Scenes().GetSceneByName("Menu")->FindRoot("Menu.Second");
    ASSERT_TRUE(menuRoot);

    auto operation = Scenes().UnloadSceneAsync("Menu");
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->IsDone());
    runtime.Step();

    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(Scenes().GetSceneByName("Menu"), nullptr);
    EXPECT_FALSE(menuRoot);
    // Just the three roots of Menu; those of Main must stay untouched.
    EXPECT_EQ(events.destroys, 3);
    EXPECT_EQ(LoadedSceneNames(Scenes()), (std::vector<std::string>{"Main"}));
}

TEST_F(SceneManagerTest, SingleLoadReplacesEverySceneButKeepsPersistentObjects)
{
    Scenes().LoadScene(0);
    runtime.Step();
    auto& keeper = *Scenes().ActiveScene()->FindRoot("Launcher.First");
    // This moves the root out of Launcher into the persistent scene, so the coming single load
    // destroys two of the three Launcher roots.
    keeper.DontDestroyOnLoad();
    Engine::Handle<Engine::GameObject> keeperHandle = keeper;
    Engine::Handle<Engine::GameObject> dropped = Scenes().ActiveScene()->FindRoot("Launcher.Second");

    Scenes().LoadScene(1);
    // The old scene stays active until the Step, so code that runs later in the requesting frame
    // still sees Launcher.
    EXPECT_EQ(Scenes().ActiveScene()->Name(), "Launcher");
    runtime.Step();

    EXPECT_EQ(LoadedSceneNames(Scenes()), (std::vector<std::string>{"Main"}));
    EXPECT_EQ(Scenes().ActiveScene()->BuildIndex(), 1);
    EXPECT_FALSE(dropped);
    ASSERT_TRUE(keeperHandle);
    EXPECT_EQ(keeperHandle->GetScene(), &Scenes().PersistentScene());
    EXPECT_EQ(events.destroys, 2);
}

TEST_F(SceneManagerTest, UnknownNamesGiveNoOperation)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(Scenes().LoadSceneAsync("Nowhere"), nullptr);
    // Menu is registered but not loaded, so there is nothing to unload and no operation is
    // returned.
    EXPECT_EQ(Scenes().UnloadSceneAsync("Menu"), nullptr);
    // Valid indices here are 0 to 2. LoadScene hands back no operation, so the logged error is
    // what reports the failure.
    Scenes().LoadScene(7);
    runtime.Step();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "build index 7"));
    EXPECT_EQ(events.awakes, 0);
}

TEST_F(SceneManagerTest, ObjectsMadeWhileTheActiveSceneUnloadsGoToTheSceneThatStays)
{
    LoadMainWithMenu();

    // Each of the main scene's roots leaves an object behind when it is destroyed.
    class LeavesTrace : public Engine::Component {
    protected:
        // Runs in the middle of the unload, while Main is going away. An object created there must
        // land in the scene that remains, or it would be lost with Main.
        void OnDestroy() override { Engine::GameObject::Create("Trace").AddComponent<Marker>(); }
    };
    for (auto* root : Scenes().GetSceneByName("Main")->RootObjects()) {
        root->AddComponent<LeavesTrace>();
    }
    (void)Scenes().UnloadSceneAsync("Main");
    runtime.Step();

    ASSERT_EQ(LoadedSceneNames(Scenes()), (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(Scenes().ActiveScene()->Name(), "Menu");
    const auto markers = runtime.FindObjectsByType<Marker>();
    // One trace for each of Main's three roots. Checking the count first matters, because the loop
    // below would also pass on an empty list.
    ASSERT_EQ(markers.size(), 3u);
    for (auto* marker : markers) {
        EXPECT_EQ(marker->Object().GetScene()->Name(), "Menu");
    }
}

}
