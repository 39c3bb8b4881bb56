#pragma once

#include "engine/render/DecodedImage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Decodes PNG and JPEG bytes, with the platform's image library (the SDL backend's).
class ImageDecoder {
public:
    struct Result {
        std::optional<DecodedImage> image;
        // Why there is no image.
        std::string error;
    };

    // The size is read from the header first: a picture of more than maxPixels (width × height) is
    // refused before any memory is spent on its pixels.
    [[nodiscard]] static Result Decode(std::string_view bytes, std::int64_t maxPixels);
};

}
