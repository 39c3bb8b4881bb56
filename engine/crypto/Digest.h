#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Message digests over byte strings. Results are raw bytes; Hex spells them out.
class Digest {
public:
    static constexpr std::size_t Sha256Size = 32;
    static constexpr std::size_t Md5Size = 16;

    [[nodiscard]] static std::string Sha256(std::string_view data);
    // Not for security: only a short, stable name for a text.
    [[nodiscard]] static std::string Md5(std::string_view data);
    [[nodiscard]] static std::string HmacSha256(std::string_view key, std::string_view data);
    // Two lower-case hexadecimal digits per byte, in order.
    [[nodiscard]] static std::string Hex(std::string_view bytes);
    // Takes the same time whatever the contents, so that a tag check tells nothing about the tag.
    [[nodiscard]] static bool EqualInConstantTime(std::string_view a, std::string_view b);
};

}
