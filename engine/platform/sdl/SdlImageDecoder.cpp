/*
 * Turns PNG or JPEG bytes into tightly packed RGBA rows of four bytes a pixel: SDL_image decodes
 * from memory, SDL converts the surface to one pixel format, and the rows are copied into the
 * result. Each failing step ends in Refuse with a reason.
 */
#include "engine/platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace Engine {

ImageDecoder::Result SdlImageDecoder::DecodePixels(std::string_view bytes, const ImageHeader&) const
{
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return Refuse("the image data is too large");
    }
    // SDL reads the caller's bytes in place and gives no stream for a size of zero, so empty input
    // is refused before bytes[0] is read.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        return Refuse(SDL_GetError());
    }
    // Only the decoder of the kind the header named reads the bytes (a PNG starts with 0x89, a JPEG with 0xFF).
    const bool png = static_cast<unsigned char>(bytes[0]) == 0x89;
    // The 1 hands the stream to SDL_image, which closes it whether or not the decoding works.
    SDL_Surface* loaded = IMG_LoadTyped_RW(stream, 1, png ? "PNG" : "JPG");
    if (loaded == nullptr) {
        return Refuse(std::string("the image does not decode: ") + IMG_GetError());
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return Refuse(SDL_GetError());
    }
    DecodedImage image;
    image.width = converted->w;
    image.height = converted->h;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
    SDL_LockSurface(converted);
    const auto* source = static_cast<const std::uint8_t*>(converted->pixels);
    for (int row = 0; row < image.height; ++row) {
        // SDL may pad its rows, so the source advances by pitch and the target by rowBytes, which
        // is 12 for a width of 3.
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                    source + static_cast<std::size_t>(converted->pitch) * static_cast<std::size_t>(row), rowBytes);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return {std::move(image), {}};
}

}
