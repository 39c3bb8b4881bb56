/*
 * Checks that the sound and vibration settings start on, act when toggled and reach the preference
 * files at once. Where the disk matters, a test runs a game world on a temporary folder and reads
 * that folder back through a second store, so the assertion sees stored data and not the live
 * store's memory. A restart is played by a second world on the same folder once the first has gone
 * out of scope.
 */
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/Enums.h"
#include "game/managers/DataManager.h"
#include "game/managers/SoundManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace GameTests {
namespace {

using Managers::DataManager;

// What a fresh store on the same folder reads, as after a restart.
int StoredInt(const std::filesystem::path& folder, const char* key)
{
    Engine::PreferencesStore store(folder);
    // The fallback -1 is neither 0 nor 1, so a key that was never written cannot pass for a
    // setting.
    return store.GetInt(key, -1);
}

TEST(DataManagerTest, AFreshStoreHasBothSettingsOnAndWritesThemAtStart)
{
    TestSupport::TempFolder folder;
    {
        TestSupport::GameWorld world(folder.Path());
        world.LoadMainScene();
        EXPECT_TRUE(DataManager::Instance()->MusicStatus().Value());
        EXPECT_TRUE(DataManager::Instance()->VibrationStatus().Value());
        EXPECT_TRUE(DataManager::Instance()->isFirstTime);
    }
    EXPECT_EQ(StoredInt(folder.Path(), DataManager::MusicStatusKey), 1);
    EXPECT_EQ(StoredInt(folder.Path(), DataManager::VibrationStatusKey), 1);
}

TEST(DataManagerTest, TurningSoundOffStopsEverySoundAndIsOnDiskAtOnce)
{
    TestSupport::TempFolder folder;
    TestSupport::GameWorld world(folder.Path());
    world.LoadMainScene();
    auto& sound = *Managers::SoundManager::Instance();
    sound.PlaySound(Core::Enums::Sound::GrenadeFuse, 0.7f, true);
    // The sound must be playing before the toggle, or the check after it would pass with nothing
    // stopped.
    ASSERT_TRUE(sound.IsSoundPlaying(Core::Enums::Sound::GrenadeFuse));

    DataManager::Instance()->ToggleMusicStatus();

    EXPECT_FALSE(sound.IsSoundPlaying(Core::Enums::Sound::GrenadeFuse));
    EXPECT_EQ(StoredInt(folder.Path(), DataManager::MusicStatusKey), 0);

    // Turning sound on again stores 1 but does not resume what was stopped.
    DataManager::Instance()->ToggleMusicStatus();
    EXPECT_FALSE(sound.IsSoundPlaying(Core::Enums::Sound::GrenadeFuse));
    EXPECT_EQ(StoredInt(folder.Path(), DataManager::MusicStatusKey), 1);
}

TEST(DataManagerTest, VibrationOffSurvivesARestartAndLeavesSoundAlone)
{
    TestSupport::TempFolder folder;
    {
        TestSupport::GameWorld world(folder.Path());
        world.LoadMainScene();
        DataManager::Instance()->ToggleVibrationStatus();
        // Read while the world still runs, so the write cannot have waited for shutdown.
        EXPECT_EQ(StoredInt(folder.Path(), DataManager::VibrationStatusKey), 0);
        EXPECT_EQ(StoredInt(folder.Path(), DataManager::MusicStatusKey), 1);
    }
    TestSupport::GameWorld restarted(folder.Path());
    restarted.LoadMainScene();
    EXPECT_FALSE(DataManager::Instance()->VibrationStatus().Value());
    EXPECT_TRUE(DataManager::Instance()->MusicStatus().Value());
}

TEST(DataManagerTest, AFinishedFirstRunIsRead)
{
    TestSupport::GameWorld world;
    Engine::Preferences::SetInt("FirstTime", 0);
    world.LoadMainScene();
    EXPECT_FALSE(DataManager::Instance()->isFirstTime);
}

}
}
