#include "engine/prefs/PreferencesFolder.h"

#include "tests/engine/prefs/PreferencesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Engine::PreferencesFolder;
using PrefsTest::ScopedEnvironment;
using PrefsTest::TempFolder;

TEST(PreferencesFolderTest, TheEnvironmentOverrideWins)
{
    TempFolder folder;
    ScopedEnvironment overridden(PreferencesFolder::EnvironmentVariable, folder.Path().string());
    EXPECT_EQ(PreferencesFolder::Default(), folder.Path());
}

TEST(PreferencesFolderTest, WithoutOverrideTheFolderIsThePerUserDataFolder)
{
    TempFolder dataHome;
    ScopedEnvironment noOverride(PreferencesFolder::EnvironmentVariable, std::nullopt);
    ScopedEnvironment xdg("XDG_DATA_HOME", dataHome.Path().string());
    EXPECT_EQ(PreferencesFolder::Default(), dataHome.Path() / "Skirmish" / "Skirmish");
}

}
