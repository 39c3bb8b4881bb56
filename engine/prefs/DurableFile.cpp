/*
 * Reads whole files and replaces or renames them through POSIX calls, reporting failures as text
 * built from errno. A replacement is written to a temporary file beside the target, synced, and
 * renamed over it; the folder is synced last, because the rename is itself a change to the folder.
 * Each step relies on the one before: renaming ahead of the file's sync could leave the target
 * name on contents that never reached the disk.
 */
#include "engine/prefs/DurableFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

std::string Describe(const std::string& action, const std::filesystem::path& path, int errorNumber)
{
    return action + " " + path.string() + ": " + std::strerror(errorNumber);
}

bool SyncFolder(const std::filesystem::path& folder, std::string& error)
{
    // The parent of a bare file name such as "a.json" is an empty path, which open() cannot take,
    // so the current folder stands in for it.
    const std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
    const int descriptor = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        error = Describe("cannot open folder", folder, errno);
        return false;
    }
    // Some file systems cannot sync a folder; the rename is then as durable as they allow.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
    // Kept before close(), which may overwrite errno.
    const int syncError = errno;
    ::close(descriptor);
    if (!synced) {
        error = Describe("cannot sync folder", folder, syncError);
    }
    return synced;
}

// write() may accept only part of the text, so the accepted bytes are dropped from the front and
// the rest is tried again: if 4 of 10 bytes are taken, the next call gets the remaining 6. On
// false, errno still holds the cause, and Replace reads it from there.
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

// Reads to the end, or until more than maxBytes have come; false on a read error.
bool ReadAll(int descriptor, std::uintmax_t maxBytes, std::string& text)
{
    char buffer[65536];
    // The limit is tested between chunks, so the text can overshoot it by up to one buffer; Read
    // takes any size above maxBytes as too large. A file of exactly maxBytes gets one more read,
    // which finds the end.
    while (text.size() <= maxBytes) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (count == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

}

DurableFile::ReadResult DurableFile::Read(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        const int openError = errno;
        if (openError == ENOENT) {
            return {ReadStatus::Missing, {}, {}};
        }
        const bool denied = openError == EACCES || openError == EPERM;
        return {denied ? ReadStatus::Denied : ReadStatus::Failed, {}, Describe("cannot open", path, openError)};
    }
    ReadResult result{ReadStatus::Read, {}, {}};
    struct stat status {};
    // Inspecting the open descriptor rather than the path makes sure that the file checked is the
    // file read.
    if (::fstat(descriptor, &status) != 0) {
        result = {ReadStatus::Failed, {}, Describe("cannot inspect", path, errno)};
    } else if (!S_ISREG(status.st_mode)) {
        result = {ReadStatus::Failed, {}, path.string() + " is not a regular file"};
    } else if (!ReadAll(descriptor, maxBytes, result.text)) {
        result = {ReadStatus::Failed, {}, Describe("cannot read", path, errno)};
    } else if (result.text.size() > maxBytes) {
        result = {ReadStatus::TooLarge, {}, path.string() + " is larger than " + std::to_string(maxBytes) + " bytes"};
    }
    ::close(descriptor);
    return result;
}

bool DurableFile::Replace(const std::filesystem::path& path, std::string_view text, std::string& error)
{
    // A name of its own, so that two writers of the same file never write into each other's temporary.
    std::string pattern = path.string() + ".tmp-XXXXXX";
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    // mkostemp writes the chosen name into the pattern, so the path can be taken from it only
    // after the call.
    const std::filesystem::path temporary = pattern;
    if (descriptor < 0) {
        error = Describe("cannot create", temporary, errno);
        return false;
    }
    // mkostemp makes the file private; the replaced file was readable as usual.
    (void)::fchmod(descriptor, 0644);
    bool written = WriteAll(descriptor, text);
    int writeError = errno;
    if (written && ::fsync(descriptor) != 0) {
        written = false;
        writeError = errno;
    }
    // close() can report a write failure too; an error from an earlier step is kept, since it came
    // first.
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
    // The target already has its new contents here, so a failure from this point means that they
    // may not survive a power loss, not that the old ones are still in place.
    return SyncFolder(path.parent_path(), error);
}

std::optional<std::filesystem::path> DurableFile::MoveAside(const std::filesystem::path& path, std::string_view tag, std::string& error)
{
    std::filesystem::path target;
    // Takes the first free name: with the tag "old", "a.json" becomes "a.json.old", then
    // "a.json.old-2", then "a.json.old-3".
    for (int attempt = 1;; ++attempt) {
        // Appended piece by piece: a "." + text temporary trips a false -Wrestrict of GCC 12 at -O2.
        std::string suffix(1, '.');
        suffix += tag;
        if (attempt > 1) {
            suffix += '-';
            suffix += std::to_string(attempt);
        }
        target = path;
        target += suffix;
        std::error_code code;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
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
