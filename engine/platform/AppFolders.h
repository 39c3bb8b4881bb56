#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Folders the platform tells the application about; the platform backend implements them.

// The folder holding the running executable; nothing when the platform cannot tell.
[[nodiscard]] std::optional<std::filesystem::path> ExecutableFolder();
// The per-user folder for the application's saved data, created when missing; nothing when the
// platform cannot tell one.
[[nodiscard]] std::optional<std::filesystem::path> UserDataFolder(const std::string& organisation, const std::string& application);

}
