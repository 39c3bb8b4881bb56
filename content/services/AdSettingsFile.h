#pragma once

#include "engine/platform/desktop/InWindowAdMediation.h"

#include <filesystem>

namespace Content::AdSettingsFile {

// The advertisement settings from a JSON file. A missing or damaged file logs an error and gives the
// defaults; a key of the wrong kind logs an error and keeps its default.
[[nodiscard]] Engine::InWindowAdMediation::Settings Load(const std::filesystem::path& path);

}
