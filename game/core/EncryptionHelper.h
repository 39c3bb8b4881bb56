#pragma once

#include <cstddef>
#include <string>

namespace Core {

// Turns a text into a Base64 text that is encrypted and authenticated, and back. The bytes are the IV,
// the AES-256-CBC cipher text of the text's bytes with PKCS #7 padding, and an HMAC-SHA-256 tag over
// both. The AES key is the SHA-256 digest of the passphrase; the tag's key is derived apart from it.
// Failures throw EncryptionError.
class EncryptionHelper {
public:
    // The environment setting that holds the passphrase (64 hexadecimal characters); read at each use,
    // so that the passphrase is never part of the sources or the build.
    static constexpr const char* KeySetting = "SKIRMISH_ENCRYPTION_KEY";
    static constexpr std::size_t KeyLength = 64;
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t TagSize = 32;

    EncryptionHelper() = delete;

    [[nodiscard]] static std::string Encrypt(const std::string& plainText);
    // Every kind of bad input (not Base64, too short, not whole blocks, damaged, another passphrase)
    // gives the same error, and nothing is decrypted before the tag is known to be right.
    [[nodiscard]] static std::string Decrypt(const std::string& cipherText);
    [[nodiscard]] static std::string GenerateRandomIv();
};

}
