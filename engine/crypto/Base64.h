#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    [[nodiscard]] static std::string Encode(std::string_view bytes);
    // Nothing for anything but the canonical form: a length that is not a multiple of 4, a character
    // outside the alphabet, misplaced padding or stray bits in the last character.
    [[nodiscard]] static std::optional<std::string> Decode(std::string_view text);
};

}
