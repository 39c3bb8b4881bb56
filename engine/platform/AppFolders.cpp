/*
 * Finds the executable's folder through Linux's /proc/self/exe link; a failed read gives nothing
 * instead of throwing.
 */
#include "engine/platform/AppFolders.h"

#include <system_error>

namespace Engine {

std::optional<std::filesystem::path> ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path()) {
        return std::nullopt;
    }
    return executable.parent_path();
}

}
