/*
 * Fills a string with random bytes from OpenSSL.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

namespace Engine {

std::optional<std::string> SecureRandom::Bytes(std::size_t count)
{
    // RAND_bytes takes an int, so a larger count would not survive the cast.
    if (count > INT_MAX) {
        return std::nullopt;
    }
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        return std::nullopt;
    }
    return bytes;
}

}
