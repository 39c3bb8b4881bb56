#pragma once

#include "engine/render/DecodedImage.h"
#include "engine/render/ImageHeader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// Decodes PNG and JPEG bytes. A runtime service: the platform backend puts in one over its image library.
class ImageDecoder {
public:
    struct Result {
        std::optional<DecodedImage> image;
        // Why there is no image.
        std::string error;
    };

    virtual ~ImageDecoder() = default;

    // The size is read from the header first: a picture of more than maxPixels (width × height) is
    // refused before any memory is spent on its pixels.
    [[nodiscard]] Result Decode(std::string_view bytes, std::int64_t maxPixels) const;

protected:
    [[nodiscard]] static Result Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

private:
    // Decodes bytes whose header gave a size within the limit.
    [[nodiscard]] virtual Result DecodePixels(std::string_view bytes, const ImageHeader& header) const = 0;
};

}
