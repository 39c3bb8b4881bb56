#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Engine {

// Bytes from the cryptographic generator.
class SecureRandom {
public:
    // Nothing when the generator could not deliver (it is not seeded or failed), never weaker bytes.
    [[nodiscard]] static std::optional<std::string> Bytes(std::size_t count);
};

}
