#include "engine/platform/sdl/SdlPrefPath.h"

#include <SDL.h>

namespace Engine {

std::optional<std::filesystem::path> SdlPrefPath(const std::string& organisation, const std::string& application)
{
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path result(path);
    SDL_free(path);
    // SDL ends the folder with a separator; callers append file names themselves.
    return result.has_filename() ? result : result.parent_path();
}

}
