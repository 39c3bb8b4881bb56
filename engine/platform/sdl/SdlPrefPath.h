#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The per-user folder the platform gives the application for its data, created when missing;
// nothing when the platform cannot tell one.
[[nodiscard]] std::optional<std::filesystem::path> SdlPrefPath(const std::string& organisation, const std::string& application);

}
