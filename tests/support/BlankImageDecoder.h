#pragma once

#include "engine/render/ImageDecoder.h"

#include <cstddef>
#include <utility>

namespace TestSupport {

// Stands in for the window backend's decoder in headless tests: a transparent picture of the size
// the header gives, so the checks before decoding still run.
class BlankImageDecoder final : public Engine::ImageDecoder {
private:
    [[nodiscard]] Result DecodePixels(std::string_view, const Engine::ImageHeader& header) const override
    {
        Engine::DecodedImage image;
        image.width = header.width;
        image.height = header.height;
        image.rgba.assign(static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) * 4, 0);
        return {std::move(image), {}};
    }
};

}
