#pragma once

#include "game/systems/Formation.h"
#include "game/systems/FormationRules.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace FormationTool {

// The formation file as the authoring tool writes it: patterns ordered by weight, ids 1 to n.
class PatternFile {
public:
    static constexpr const char* FileName = "formationData.json";
    // Far above any formation file (all 240 shipped formations take about 100 KB).
    static constexpr std::uintmax_t MaxFileBytes = 16u * 1024u * 1024u;

    struct Loaded {
        std::vector<Systems::Formation> patterns;
        // Set when the file exists but cannot be used; it must then not be overwritten.
        std::string error;
    };
    struct Saved {
        bool ok = false;
        std::string error;
    };

    // "mixed" for more than one kind of cell, "empty" for none, else "all_{v}s".
    [[nodiscard]] static std::string MakeIdentifier(const std::vector<std::vector<int>>& matrix);

    // Appends the pattern, orders the list by weight (equal weights keep their order) and renumbers it.
    static void AddPattern(std::vector<Systems::Formation>& patterns, Systems::Formation pattern);

    // Indented, camel-case names, each matrix row on one line.
    [[nodiscard]] static std::string Write(const std::vector<Systems::Formation>& patterns);

    // Reads the file at the path; a missing file is an empty list. Every entry must pass the checks:
    // a file the tool would not write back whole is not taken.
    [[nodiscard]] static Loaded Read(const std::filesystem::path& path, const Systems::FormationRules& rules);
    // Adds the pattern to the file and replaces it in one step; an unreadable file stays as it is.
    [[nodiscard]] static Saved Append(const std::filesystem::path& path, Systems::Formation pattern,
                                      const Systems::FormationRules& rules);
};

}
