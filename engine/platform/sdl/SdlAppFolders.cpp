/*
 * Turns the folder strings that SDL allocates into paths, or into nothing when SDL returns null.
 */
#include "engine/platform/AppFolders.h"

#include <SDL.h>

#include <memory>

namespace Engine {
namespace {

// SDL ends its folders with a separator; callers append names themselves.
std::optional<std::filesystem::path> TakeFolder(char* path)
{
    if (path == nullptr) {
        return std::nullopt;
    }
    // SDL leaves freeing the string to the caller; the owner does it even if building the path
    // throws.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, &SDL_free);
    std::filesystem::path result(owned.get());
    // "/data/game/" has an empty filename, so its parent path, "/data/game", is returned.
    return result.has_filename() ? result : result.parent_path();
}

}

std::optional<std::filesystem::path> ExecutableFolder() { return TakeFolder(SDL_GetBasePath()); }

std::optional<std::filesystem::path> UserDataFolder(const std::string& organisation, const std::string& application)
{
    return TakeFolder(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
}

}
