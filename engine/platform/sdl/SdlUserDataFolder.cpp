/*
 * Asks SDL for the per-user folder and returns it as a path without a trailing separator, or
 * nothing when SDL gives none.
 */
#include "engine/platform/sdl/SdlUserDataFolder.h"

#include <SDL.h>

#include <memory>

namespace Engine {

std::optional<std::filesystem::path> SdlUserDataFolder(const std::string& organisation, const std::string& application)
{
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, &SDL_free);
    // SDL ends its folders with a separator; callers append names themselves.
    std::filesystem::path result(owned.get());
    // A path such as "/a/b/" has no filename part, so its parent "/a/b" is returned.
    return result.has_filename() ? result : result.parent_path();
}

}
