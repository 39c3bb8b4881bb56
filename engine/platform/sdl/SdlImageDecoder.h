#pragma once

#include "engine/render/ImageDecoder.h"

namespace Engine {

// Decodes with SDL_image, converting to RGBA.
class SdlImageDecoder final : public ImageDecoder {
private:
    [[nodiscard]] Result DecodePixels(std::string_view bytes, const ImageHeader& header) const override;
};

}
