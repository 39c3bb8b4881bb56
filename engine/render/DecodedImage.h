#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Pixels of a decoded picture: rows from the top, four bytes a pixel in the order red, green, blue, alpha.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}
