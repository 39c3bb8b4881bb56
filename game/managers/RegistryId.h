#pragma once

#include <cstdint>
#include <limits>

namespace Managers {

// A registration with the spatial registry; it reads as gone once the entry is unregistered.
struct RegistryId {
    static constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t id = None;
    std::uint32_t generation = 0;
};

}
