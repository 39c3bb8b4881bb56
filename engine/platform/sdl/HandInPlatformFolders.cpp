#include "engine/platform/AppEntry.h"

#include "engine/platform/AppFolders.h"
#include "engine/prefs/PreferencesFolder.h"

namespace Engine {

void HandInPlatformFolders()
{
    PreferencesFolder::SetPlatformSource(
        [] { return UserDataFolder(PreferencesFolder::Organisation, PreferencesFolder::Application); });
}

}
