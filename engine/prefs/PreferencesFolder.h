#pragma once

#include <filesystem>

namespace Engine {

// Where the preferences file lives when nobody says otherwise.
class PreferencesFolder {
public:
    // Points every default-located store elsewhere, e.g. a child process of a test at a temporary folder.
    static constexpr const char* EnvironmentVariable = "SKIRMISH_DATA_DIR";
    static constexpr const char* Organisation = "Skirmish";
    static constexpr const char* Application = "Skirmish";

    // The override from the environment, else the platform's per-user data folder, else the
    // per-user data folder of the freedesktop layout, else the working folder.
    [[nodiscard]] static std::filesystem::path Default();
};

}
