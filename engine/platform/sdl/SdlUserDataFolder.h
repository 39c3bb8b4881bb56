#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The per-user folder for the application's saved data, created when missing; nothing when SDL
// cannot tell one.
[[nodiscard]] std::optional<std::filesystem::path> SdlUserDataFolder(const std::string& organisation, const std::string& application);

}
