/*
 * Derives the data folder from the executable's folder and keeps the answer for the whole process.
 */
#include "engine/platform/DataFolder.h"

#include "engine/log/Log.h"
#include "engine/platform/AppFolders.h"

namespace Engine {
namespace {

std::filesystem::path Find()
{
    if (const auto executable = ExecutableFolder()) {
        // Normalised as text alone, so /opt/game/bin/../share/skirmish becomes
        // /opt/game/share/skirmish whether or not it exists.
        return (*executable / DataFolder::FromExecutable).lexically_normal();
    }
    Log::Error(std::string("The folder of the executable is not known; the game's data is looked for in ") +
               DataFolder::FromExecutable + " of the working folder");
    return std::filesystem::path(DataFolder::FromExecutable).lexically_normal();
}

}

const std::filesystem::path& DataFolder::Path()
{
    static const std::filesystem::path path = Find();
    return path;
}

}
