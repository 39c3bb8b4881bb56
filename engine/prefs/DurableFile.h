#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file reads and crash-safe replacement: a reader sees either the old or the new contents,
// and once Replace returns true the new contents survive a power loss.
class DurableFile {
public:
    // Denied: the file exists but this user may not read it. TooLarge: more than the reader's limit.
    enum class ReadStatus { Read, Missing, Denied, TooLarge, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;
        std::string error;
    };

    [[nodiscard]] static ReadResult Read(const std::filesystem::path& path,
                                         std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());
    // Writes a sibling temporary file of a unique name, syncs it, renames it over the target and syncs the folder.
    [[nodiscard]] static bool Replace(const std::filesystem::path& path, std::string_view text, std::string& error);
    // Renames the file (or folder) to a free name made from its own name and the tag; the new path.
    [[nodiscard]] static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view tag, std::string& error);
};

}
