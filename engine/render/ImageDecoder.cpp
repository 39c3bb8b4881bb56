/*
 * Checks an image's header against the pixel limit, hands the bytes to the backend's DecodePixels,
 * then compares the result with the header. Refusals come back as a Result with an error text and
 * no image.
 */
#include "engine/render/ImageDecoder.h"

namespace Engine {

ImageDecoder::Result ImageDecoder::Decode(std::string_view bytes, std::int64_t maxPixels) const
{
    const ImageHeader header = ImageHeader::ReadBytes(bytes);
    if (header.status != ImageHeader::Status::Sized) {
        return Refuse(header.status == ImageHeader::Status::Unsized ? "the data is not a PNG or JPEG image"
                                                                    : "the image header is damaged");
    }
    const std::int64_t pixels = static_cast<std::int64_t>(header.width) * header.height;
    // A 4000 x 3000 picture counts 12,000,000 pixels; one that exactly meets the limit is
    // accepted.
    if (pixels > maxPixels) {
        return Refuse("the image is " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                      " pixels, more than the " + std::to_string(maxPixels) + " allowed");
    }
    Result result = DecodePixels(bytes, header);
    // The header said how large the picture is; a decoder that made something else is not trusted.
    if (result.image && (result.image->width != header.width || result.image->height != header.height)) {
        return Refuse("the decoded image does not have the size its header gives");
    }
    return result;
}

}
