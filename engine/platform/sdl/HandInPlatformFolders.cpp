/*
 * Gives the preferences a function that asks SDL for the per-user folder, rather than a finished
 * path.
 */
#include "engine/platform/sdl/AppEntry.h"

#include "engine/platform/sdl/SdlUserDataFolder.h"
#include "engine/prefs/PreferencesFolder.h"

namespace Engine {

void HandInPlatformFolders()
{
    PreferencesFolder::SetPlatformSource(
        [] { return SdlUserDataFolder(PreferencesFolder::Organisation, PreferencesFolder::Application); });
}

}
