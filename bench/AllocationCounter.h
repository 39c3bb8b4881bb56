#pragma once

#include <cstdint>

namespace Bench {

// Counts the allocations made through operator new in the whole benchmark program.
class AllocationCounter {
public:
    [[nodiscard]] static std::uint64_t Count();
};

}
