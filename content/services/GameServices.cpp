/*
 * Wires the desktop services into the runtime: advertisements with their settings and panel
 * builder, then attribution and crash reporting, which share one data folder.
 */
#include "content/services/GameServices.h"

#include "content/services/AdPanels.h"
#include "content/services/AdSettingsFile.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/desktop/FileAttribution.h"
#include "engine/platform/desktop/FileCrashReporting.h"
#include "engine/platform/desktop/InWindowAdMediation.h"

#include <cstdlib>

namespace Content::GameServices {

void Install(Engine::Runtime& runtime, const std::filesystem::path& dataFolder)
{
    // An unset variable gives null and one set to nothing gives an empty string; both fall back to
    // the shipped file. That file is found through Engine::DataFolder::Path(), not the dataFolder
    // argument.
    const char* overridden = std::getenv(AdSettingsVariable);
    const std::filesystem::path settings = overridden != nullptr && *overridden != '\0'
                                               ? std::filesystem::path(overridden)
                                               : Engine::DataFolder::Path() / "content" / "settings" / "advertising.json";
    // The settings file is read once, here. Build is handed over as a function and not called yet.
    Engine::InWindowAdMediation::Install(runtime, AdSettingsFile::Load(settings), AdPanels::Build);
    runtime.SetService<Engine::Attribution>(std::make_shared<Engine::FileAttribution>(dataFolder));
    runtime.SetService<Engine::CrashReporting>(std::make_shared<Engine::FileCrashReporting>(dataFolder));
}

}
