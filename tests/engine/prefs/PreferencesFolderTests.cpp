/*
 * Checks the order in which the default preferences folder is chosen: the environment override,
 * then the platform's source, then a folder below XDG_DATA_HOME. Scoped variables and temporary
 * folders keep the machine's own settings out of the result. The platform source is set on the
 * class itself, not on an object, so it outlasts a test unless it is cleared.
 */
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

// The platform's folder is asked for only without an override, as asking may create it.
TEST(PreferencesFolderTest, ThePlatformsFolderComesAfterTheOverride)
{
    TempFolder overrideFolder;
    TempFolder platformFolder;
    int asked = 0;
    PreferencesFolder::SetPlatformSource([&] {
        ++asked;
        return std::optional<std::filesystem::path>(platformFolder.Path());
    });
    {
        ScopedEnvironment overridden(PreferencesFolder::EnvironmentVariable, overrideFolder.Path().string());
        EXPECT_EQ(PreferencesFolder::Default(), overrideFolder.Path());
        // Comparing the paths alone would not notice a source that was called and then ignored.
        EXPECT_EQ(asked, 0);
    }
    ScopedEnvironment noOverride(PreferencesFolder::EnvironmentVariable, std::nullopt);
    EXPECT_EQ(PreferencesFolder::Default(), platformFolder.Path());
    // A source that answers with an empty optional is passed over, and the choice moves on to
    // XDG_DATA_HOME.
    PreferencesFolder::SetPlatformSource([] { return std::optional<std::filesystem::path>(); });
    TempFolder dataHome;
    ScopedEnvironment xdg("XDG_DATA_HOME", dataHome.Path().string());
    EXPECT_EQ(PreferencesFolder::Default(), dataHome.Path() / "Skirmish" / "Skirmish");
    // Clears the source for the tests that run after this one in the same process.
    PreferencesFolder::SetPlatformSource({});
}

TEST(PreferencesFolderTest, WithoutOverrideTheFolderIsThePerUserDataFolder)
{
    TempFolder dataHome;
    ScopedEnvironment noOverride(PreferencesFolder::EnvironmentVariable, std::nullopt);
    ScopedEnvironment xdg("XDG_DATA_HOME", dataHome.Path().string());
    EXPECT_EQ(PreferencesFolder::Default(), dataHome.Path() / "Skirmish" / "Skirmish");
}

}
