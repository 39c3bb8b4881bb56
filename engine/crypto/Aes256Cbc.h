#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// AES-256 in CBC mode with PKCS #7 padding. Nothing here checks integrity: callers authenticate the
// cipher text before they decrypt it.
class Aes256Cbc {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t BlockSize = 16;

    // Nothing when the key or IV has the wrong size.
    [[nodiscard]] static std::optional<std::string> Encrypt(std::string_view key, std::string_view iv, std::string_view plain);
    // Nothing for a wrong key or IV size, a length that is not whole blocks, or bad padding.
    [[nodiscard]] static std::optional<std::string> Decrypt(std::string_view key, std::string_view iv, std::string_view cipher);
};

}
