/*
 * Reads a whole file from the content folder through DurableFile with a size limit, and turns a
 * status other than Read into a logged error and an empty result.
 */
#include "content/resources/TextAsset.h"

#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/prefs/DurableFile.h"

#include <cstdint>
#include <filesystem>

namespace Content {
namespace {

// Far above any text the game ships; a larger file is damaged or not ours.
constexpr std::uintmax_t MaxBytes = 64u * 1024u * 1024u;

}

std::optional<std::string> LoadTextAsset(const std::string& relativePath)
{
    const std::filesystem::path path = Engine::DataFolder::Path() / "content" / relativePath;
    Engine::DurableFile::ReadResult read = Engine::DurableFile::Read(path, MaxBytes);
    if (read.status != Engine::DurableFile::ReadStatus::Read) {
        Engine::Log::Error("Text asset '" + path.string() + "' could not be read" +
                           (read.error.empty() ? std::string(".") : ": " + read.error));
        return std::nullopt;
    }
    // The move is written out because read.text is a member, which a plain return would copy.
    return std::move(read.text);
}

}
