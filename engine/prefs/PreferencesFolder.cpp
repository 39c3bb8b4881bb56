/*
 * Chooses the preferences folder by trying its sources in a fixed order and taking the first that
 * yields one. The environment override comes first, so the platform source is not even called when
 * it is set.
 */
#include "engine/prefs/PreferencesFolder.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

std::filesystem::path FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // A null pointer must not reach the path constructor. A variable set to empty text gives the
    // same empty path as an unset one, and Default skips both.
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

}

void PreferencesFolder::SetPlatformSource(Source source) { _platformSource = std::move(source); }

std::filesystem::path PreferencesFolder::Default()
{
    if (auto overridden = FromEnvironment(EnvironmentVariable); !overridden.empty()) {
        return overridden;
    }
    if (_platformSource) {
        if (auto platform = _platformSource()) {
            return *platform;
        }
    }
    // Same layout as the platform folder, so that the file is found whichever way it was located.
    if (auto dataHome = FromEnvironment("XDG_DATA_HOME"); !dataHome.empty()) {
        return dataHome / Organisation / Application;
    }
    if (auto home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / Organisation / Application;
    }
    Log::Warning("No per-user data folder is known; preferences are kept in the working folder");
    return ".";
}

}
