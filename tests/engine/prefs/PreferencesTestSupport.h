/*
 * Lets tests put preference documents on disk, read them back and count what was logged about
 * them. Text is written and read in binary mode, so a test sees the exact bytes, and a built
 * document carries a SHA-256 of its entries that stays right until the test changes something.
 */
#pragma once

#include "engine/log/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace PrefsTest {

using ScopedEnvironment = TestSupport::ScopedEnvironment;
using TempFolder = TestSupport::TempFolder;

// How many messages of the level contain the fragment.
inline int CountLogged(const TestSupport::LogCapture& log, Engine::LogLevel level, const std::string& fragment = {})
{
    // A message holding the fragment twice still counts once. The default empty fragment is found
    // at position 0 of any text, so leaving it out counts all messages of the level.
    int count = 0;
    for (const auto& text : log.Texts(level)) {
        count += text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

inline std::string Sha256Hex(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        static constexpr char Digits[] = "0123456789abcdef";
        // High half first, so the byte 0xa7 becomes "a7" and the 32 byte digest becomes 64
        // characters.
        hex.push_back(Digits[digest[i] >> 4]);
        hex.push_back(Digits[digest[i] & 0x0f]);
    }
    return hex;
}

// A preferences document with a correct checksum, so that only what the test varies is wrong.
inline std::string Document(const nlohmann::json& entries, const nlohmann::json& version = 1)
{
    // The checksum covers the entries' compact dump, although the document itself is indented by
    // two.
    return nlohmann::json{{"version", version}, {"entries", entries}, {"checksum", Sha256Hex(entries.dump())}}.dump(2);
}

// Paths in the folder whose names start with the prefix.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

}
