/*
 * Computes digests and tags with OpenSSL, prints bytes as hexadecimal and compares tags. Digest
 * and HMAC failures throw, so a returned string is a complete result.
 */
#include "engine/crypto/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace Engine {
namespace {

std::string Run(std::string_view data, const EVP_MD* algorithm, const char* name)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, algorithm, nullptr) != 1) {
        throw std::runtime_error(std::string(name) + " digest failed");
    }
    // The explicit length keeps zero bytes, which a digest may contain.
    return std::string(reinterpret_cast<const char*>(digest), length);
}

}

std::string Digest::Sha256(std::string_view data) { return Run(data, EVP_sha256(), "SHA-256"); }

std::string Digest::Md5(std::string_view data) { return Run(data, EVP_md5(), "MD5"); }

std::string Digest::HmacSha256(std::string_view key, std::string_view data)
{
    // The buffer fits the largest OpenSSL digest; length reports the bytes really written.
    unsigned char tag[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
             data.size(), tag, &length) == nullptr) {
        throw std::runtime_error("HMAC-SHA-256 failed");
    }
    return std::string(reinterpret_cast<const char*>(tag), length);
}

std::string Digest::Hex(std::string_view bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string result;
    result.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // Without the cast a byte from 0x80 up could be negative where char is signed, and so
        // would the index. The byte 0xaf gives "af".
        const auto value = static_cast<unsigned char>(byte);
        result.push_back(Digits[value >> 4]);
        result.push_back(Digits[value & 0x0f]);
    }
    return result;
}

bool Digest::EqualInConstantTime(std::string_view a, std::string_view b)
{
    // Unequal lengths return at once, which also keeps CRYPTO_memcmp within both buffers; it does
    // not stop at the first difference.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}
