/*
 * Checks the moments at which the shared Preferences write to disk: after a frame, on quit and
 * background notices, on an explicit flush, at shutdown and when another store is installed. Most
 * tests create a runtime, install a store on a temporary folder, change a value and trigger one of
 * those moments. The result is then read through a separate store, so a change still held in
 * memory does not count.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/prefs/PreferencesFolder.h"
#include "tests/engine/prefs/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Engine::Preferences;
using Engine::PreferencesStore;
using PrefsTest::TempFolder;

// What a fresh run of the game would read from the folder.
std::int32_t OnDisk(const std::filesystem::path& folder, const std::string& key)
{
    // The -1 stands for a key that is not on disk, so the tests store only positive numbers.
    return PreferencesStore(folder).GetInt(key, -1);
}

// Makes its change from inside Update, so the flush has to come after the components have run in
// that frame.
class EarnsCoinsOnFirstUpdate : public Engine::Component {
protected:
    void Update() override
    {
        if (!_done) {
            Preferences::SetInt("Coins", 250);
            _done = true;
        }
    }

private:
    bool _done = false;
};

class PreferencesRuntimeTest : public ::testing::Test {
protected:
    TempFolder _folder;
};

TEST_F(PreferencesRuntimeTest, AChangeMadeInAFrameIsOnDiskAfterThatFrame)
{
    Engine::Runtime runtime;
    Preferences::Install(std::make_shared<PreferencesStore>(_folder.Path()));
    Engine::GameObject::Create("Player").AddComponent<EarnsCoinsOnFirstUpdate>();
    // Adding the component writes nothing yet; the value must come from the frame below.
    EXPECT_EQ(OnDisk(_folder.Path(), "Coins"), -1);

    runtime.Step();

    EXPECT_EQ(OnDisk(_folder.Path(), "Coins"), 250);
    EXPECT_FALSE(Preferences::Store().HasPendingChanges());
}

TEST_F(PreferencesRuntimeTest, QuitAndBackgroundNoticesFlushAtOnce)
{
    Engine::Runtime runtime;
    Preferences::Install(std::make_shared<PreferencesStore>(_folder.Path()));

    // No frame is stepped in this test, so each trigger has to write by itself. The values 1, 2
    // and 3 keep an earlier write from satisfying a later check.
    Preferences::SetInt("Coins", 1);
    Engine::AppLifecycle::OnBackground.Raise();
    EXPECT_EQ(OnDisk(_folder.Path(), "Coins"), 1);

    Preferences::SetInt("Coins", 2);
    Engine::AppLifecycle::OnQuit.Raise();
    EXPECT_EQ(OnDisk(_folder.Path(), "Coins"), 2);

    Preferences::SetInt("Coins", 3);
    Preferences::FlushNow();
    EXPECT_EQ(OnDisk(_folder.Path(), "Coins"), 3);
}

TEST_F(PreferencesRuntimeTest, ShuttingTheRuntimeDownFlushes)
{
    // Counted before the runtime exists, so an equal count at the end shows that no handler added
    // meanwhile was left behind.
    const auto quitSubscribers = Engine::AppLifecycle::OnQuit.SubscriberCount();
    {
        Engine::Runtime runtime;
        Preferences::Install(std::make_shared<PreferencesStore>(_folder.Path()));
        Preferences::SetInt("Coins", 5);
    }
    EXPECT_EQ(OnDisk(_folder.Path(), "Coins"), 5);
    EXPECT_EQ(Engine::AppLifecycle::OnQuit.SubscriberCount(), quitSubscribers);
}

TEST_F(PreferencesRuntimeTest, InstallingAFreshStoreClosesTheOldOneAndTakesOverTheFrames)
{
    TempFolder second;
    Engine::Runtime runtime;
    Preferences::Install(std::make_shared<PreferencesStore>(_folder.Path()));
    Preferences::SetInt("Coins", 1);

    // The test keeps no pointer to the first store, so its pending change has to be written while
    // it is being replaced.
    Preferences::Install(std::make_shared<PreferencesStore>(second.Path()));
    EXPECT_EQ(OnDisk(_folder.Path(), "Coins"), 1);
    EXPECT_FALSE(Preferences::HasKey("Coins"));

    Preferences::SetInt("Coins", 2);
    runtime.Step();
    EXPECT_EQ(OnDisk(second.Path(), "Coins"), 2);
    // The old folder keeps 1: changes made after the switch go to the new store alone.
    EXPECT_EQ(OnDisk(_folder.Path(), "Coins"), 1);
}

TEST_F(PreferencesRuntimeTest, ProgressSurvivesAKillRightAfterTheFrame)
{
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child finds its folder the way the game does, through the default location.
        ::setenv(Engine::PreferencesFolder::EnvironmentVariable, _folder.Path().c_str(), 1);
        // No store is installed here, unlike in the other tests. The variable was set in the child
        // only, so the parent's environment stays as it was.
        Engine::Runtime runtime;
        Preferences::SetInt("Coins", 99);
        // SIGKILL cannot be caught, so no destructor or exit handler runs afterwards and only what
        // this step wrote can be found by the parent.
        runtime.Step();
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure the child died at the raise and did not end earlier for some other reason.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(OnDisk(_folder.Path(), "Coins"), 99);
}

}
