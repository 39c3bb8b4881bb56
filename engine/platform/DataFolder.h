#pragma once

#include <filesystem>

namespace Engine {

// Where the game's read-only data (sprites, sound cues, designer content) lives: "share/skirmish"
// beside the executable's folder. An installed tree has the game in bin/ and the data in
// share/skirmish/; the build tree keeps its executables one folder deep and its data in the same place.
class DataFolder {
public:
    static constexpr const char* FromExecutable = "../share/skirmish";

    // Found once, from the folder the platform says the executable is in; the working folder, with a
    // logged error, when it cannot tell.
    [[nodiscard]] static const std::filesystem::path& Path();
};

}
