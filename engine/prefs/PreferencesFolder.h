#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace Engine {

// Where the preferences file lives when nobody says otherwise.
class PreferencesFolder {
public:
    // Points every default-located store elsewhere, e.g. a child process of a test at a temporary folder.
    static constexpr const char* EnvironmentVariable = "SKIRMISH_DATA_DIR";
    static constexpr const char* Organisation = "Skirmish";
    static constexpr const char* Application = "Skirmish";

    using Source = std::function<std::optional<std::filesystem::path>()>;

    // The platform hands in how it finds its per-user data folder; asked only when the environment
    // does not name a folder. An empty source takes it back.
    static void SetPlatformSource(Source source);

    // The override from the environment, else the platform's per-user data folder, else the
    // per-user data folder of the freedesktop layout, else the working folder.
    [[nodiscard]] static std::filesystem::path Default();

private:
    static inline Source _platformSource;
};

}
