#pragma once

#include <filesystem>

namespace Engine {
class Runtime;
}

namespace Content::GameServices {

// Names a settings file to use in place of the shipped advertisement settings, e.g. one that makes
// every load fail.
inline constexpr const char* AdSettingsVariable = "SKIRMISH_AD_SETTINGS";

// Installs the game's own advertisement, attribution and crash-reporting services into the runtime;
// their files go to the data folder.
void Install(Engine::Runtime& runtime, const std::filesystem::path& dataFolder);

}
