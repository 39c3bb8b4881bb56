#include "engine/prefs/DurableFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace Engine {
namespace {

std::string Describe(const std::string& action, const std::filesystem::path& path, int errorNumber)
{
    return action + " " + path.string() + ": " + std::strerror(errorNumber);
}

bool SyncFolder(const std::filesystem::path& folder, std::string& error)
{
    const std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
    const int descriptor = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        error = Describe("cannot open folder", folder, errno);
        return false;
    }
    // Some file systems cannot sync a folder; the rename is then as durable as they allow.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int syncError = errno;
    ::close(descriptor);
    if (!synced) {
        error = Describe("cannot sync folder", folder, syncError);
    }
    return synced;
}

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}

DurableFile::ReadResult DurableFile::Read(const std::filesystem::path& path)
{
    std::error_code code;
    const auto status = std::filesystem::status(path, code);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {ReadStatus::Missing, {}, {}};
    }
    if (code) {
        return {ReadStatus::Failed, {}, "cannot inspect " + path.string() + ": " + code.message()};
    }
    if (status.type() != std::filesystem::file_type::regular) {
        return {ReadStatus::Failed, {}, path.string() + " is not a regular file"};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {ReadStatus::Failed, {}, "cannot open " + path.string()};
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        return {ReadStatus::Failed, {}, "cannot read " + path.string()};
    }
    return {ReadStatus::Read, std::move(text), {}};
}

bool DurableFile::Replace(const std::filesystem::path& path, std::string_view text, std::string& error)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = Describe("cannot create", temporary, errno);
        return false;
    }
    bool written = WriteAll(descriptor, text);
    int writeError = errno;
    if (written && ::fsync(descriptor) != 0) {
        written = false;
        writeError = errno;
    }
    if (::close(descriptor) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        error = Describe("cannot write", temporary, writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe("cannot rename " + temporary.string() + " to", path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(path.parent_path(), error);
}

std::optional<std::filesystem::path> DurableFile::MoveAside(const std::filesystem::path& path, std::string_view tag, std::string& error)
{
    std::filesystem::path target;
    for (int attempt = 1;; ++attempt) {
        target = path;
        target += "." + std::string(tag);
        if (attempt > 1) {
            target += "-" + std::to_string(attempt);
        }
        std::error_code code;
        if (!std::filesystem::exists(std::filesystem::symlink_status(target, code))) {
            break;
        }
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        error = Describe("cannot rename " + path.string() + " to", target, errno);
        return std::nullopt;
    }
    // The file is already aside; a failed folder sync only risks the old name coming back.
    std::string syncError;
    (void)SyncFolder(path.parent_path(), syncError);
    return target;
}

}
