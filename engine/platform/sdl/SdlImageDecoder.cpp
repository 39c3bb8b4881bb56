#include "engine/render/ImageDecoder.h"

#include "engine/render/ImageHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace Engine {
namespace {

ImageDecoder::Result Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

}

ImageDecoder::Result ImageDecoder::Decode(std::string_view bytes, std::int64_t maxPixels)
{
    const ImageHeader header = ImageHeader::ReadBytes(bytes);
    if (header.status != ImageHeader::Status::Sized) {
        return Refuse(header.status == ImageHeader::Status::Unsized ? "the data is not a PNG or JPEG image"
                                                                    : "the image header is damaged");
    }
    const std::int64_t pixels = static_cast<std::int64_t>(header.width) * header.height;
    if (pixels > maxPixels) {
        return Refuse("the image is " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                      " pixels, more than the " + std::to_string(maxPixels) + " allowed");
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return Refuse("the image data is too large");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        return Refuse(SDL_GetError());
    }
    // Only the decoder of the kind the header named reads the bytes (a PNG starts with 0x89, a JPEG with 0xFF).
    const bool png = static_cast<unsigned char>(bytes[0]) == 0x89;
    SDL_Surface* loaded = IMG_LoadTyped_RW(stream, 1, png ? "PNG" : "JPG");
    if (loaded == nullptr) {
        return Refuse(std::string("the image does not decode: ") + IMG_GetError());
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return Refuse(SDL_GetError());
    }
    // The header said how large the picture is; a decoder that made something else is not trusted.
    if (converted->w != header.width || converted->h != header.height) {
        SDL_FreeSurface(converted);
        return Refuse("the decoded image does not have the size its header gives");
    }
    DecodedImage image;
    image.width = converted->w;
    image.height = converted->h;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
    SDL_LockSurface(converted);
    const auto* source = static_cast<const std::uint8_t*>(converted->pixels);
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                    source + static_cast<std::size_t>(converted->pitch) * static_cast<std::size_t>(row), rowBytes);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return {std::move(image), {}};
}

}
