/*
 * Draws sprites, rectangles, lines and text through an SDL renderer that it borrows and that must
 * outlive it. Images and text first become surfaces, and TextureFromSurface turns each into a
 * texture tied to this device. The draw calls accept a texture only from the device that made it
 * and otherwise fill with the tint. Drawing takes place between BeginFrame, which clears the
 * picture, and EndFrame, which presents it. Fonts are opened on first use and kept by pixel size
 * and weight.
 */
#include "engine/platform/sdl/SdlRenderDevice.h"

#include "engine/log/Log.h"
#include "engine/math/Rotation.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr const char* RegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int MaxFontPixelSize = 512;
// Text that grows or shrinks through many sizes would otherwise keep a font open for each.
constexpr std::size_t MaxOpenFonts = 32;

// Holds a texture handle together with a weak token of the device that made it. Shared pointers to
// a texture can outlive the device, and the token tells whether the handle may still be used.
class SdlTexture final : public Texture {
public:
    SdlTexture(
        SDL_Texture* texture, const SdlRenderDevice& owner, std::weak_ptr<const bool> ownerAlive, int width, int height)
        : _texture(texture),
          _owner(&owner),
          _ownerAlive(std::move(ownerAlive)),
          _width(width),
          _height(height)
    {
    }
    ~SdlTexture() override
    {
        // Once the device is gone its renderer may be gone too, and SDL destroys a renderer's
        // textures along with it, so destroying the handle here could free it twice.
        if (!_ownerAlive.expired()) {
            SDL_DestroyTexture(_texture);
        }
    }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    [[nodiscard]] int Width() const override { return _width; }
    [[nodiscard]] int Height() const override { return _height; }
    // Only the device that made the texture may draw it; a new device at the old one's address may not.
    [[nodiscard]] SDL_Texture* For(const SdlRenderDevice& device) const
    {
        return &device == _owner && !_ownerAlive.expired() ? _texture : nullptr;
    }

private:
    SDL_Texture* _texture;
    const SdlRenderDevice* _owner;
    std::weak_ptr<const bool> _ownerAlive;
    int _width;
    int _height;
};

// Clamps before scaling, so 1.5 gives 255 rather than wrapping round; 0.5 becomes 127.5 and rounds
// to 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

SDL_FRect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}

void SdlRenderDevice::FontCloser::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : _renderer(renderer)
{
    // SDL reads this hint when a texture is created, so it is set before the device makes any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // A failed start leaves the device usable for everything but text; RenderText then returns
    // null.
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) {
        Log::Error(std::string("Text cannot be drawn: the font library did not start (") + TTF_GetError() + ")");
    }
}

SdlRenderDevice::~SdlRenderDevice()
{
    // The token expires first, so textures that outlive the device stop using their handles. The
    // fonts must be closed before TTF_Quit shuts down the library they belong to.
    _alive.reset();
    _fonts.clear();
    if (_ttfReady) {
        TTF_Quit();
    }
}

Vector2 SdlRenderDevice::OutputSize() const
{
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        return {};
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderDevice::BeginFrame(Color clear)
{
    // The renderer keeps its clip from frame to frame, so one left set would cut off this frame's
    // drawing.
    SDL_RenderSetClipRect(_renderer, nullptr);
    const SDL_Color color = ToSdl(clear);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer);
}

void SdlRenderDevice::EndFrame() { SDL_RenderPresent(_renderer); }

void SdlRenderDevice::DrawSprite(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint)
{
    DrawSpriteMirrored(sprite, destination, rotationDegrees, tint, false, false);
}

void SdlRenderDevice::DrawSpriteMirrored(
    const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint, bool flipX, bool flipY)
{
    // A sprite with no texture, or with one of another type or device, ends in the plain fill
    // below, which ignores rotation and flips.
    const auto* texture = dynamic_cast<const SdlTexture*>(sprite.texture.get());
    SDL_Texture* handle = texture != nullptr ? texture->For(*this) : nullptr;
    if (handle == nullptr) {
        FillRect(destination, tint);
        return;
    }
    const SDL_Color color = ToSdl(tint);
    // The tint is stored on the texture and stays there, so it is set for each draw; otherwise a
    // sprite would take the colour of the last one that shared its texture.
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, color.a);
    const SDL_Rect source{static_cast<int>(std::lround(sprite.region.x)),
        static_cast<int>(std::lround(sprite.region.y)), static_cast<int>(std::lround(sprite.region.width)),
        static_cast<int>(std::lround(sprite.region.height))};
    const SDL_FRect target = ToSdl(destination);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on a screen whose y grows downwards.
    SDL_RenderCopyExF(
        _renderer, handle, &source, &target, -rotationDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Draws the whole batch in one call with the texture of the first quad. The caller must therefore
// group quads by texture, and the first quad must have a sprite; the sprites of the others are not
// looked at.
void SdlRenderDevice::DrawSprites(std::span<const SpriteQuad> quads)
{
    if (quads.empty()) {
        return;
    }
    const Texture* shared = quads.front().sprite->texture.get();
    const auto* texture = dynamic_cast<const SdlTexture*>(shared);
    // Without a texture of this device the quads draw as plain rectangles of their tint.
    SDL_Texture* handle = texture != nullptr ? texture->For(*this) : nullptr;
    // Turns pixel regions into the 0 to 1 coordinates that SDL_RenderGeometry expects. Without a
    // texture the coordinates have no effect, and the 1 merely keeps the divisions valid.
    const float width = handle != nullptr ? static_cast<float>(texture->Width()) : 1.0f;
    const float height = handle != nullptr ? static_cast<float>(texture->Height()) : 1.0f;
    // Clearing keeps the capacity, so later batches of similar size need no new allocation.
    _vertices.clear();
    _indices.clear();
    for (const SpriteQuad& quad : quads) {
        const Rect& region = quad.region;
        // In a texture 256 wide, a region at x 64 with width 32 runs from 0.25 to 0.375. A flip
        // swaps the two ends and leaves the corners where they are.
        float left = region.x / width;
        float right = (region.x + region.width) / width;
        float top = region.y / height;
        float bottom = (region.y + region.height) / height;
        if (quad.flipX) {
            std::swap(left, right);
        }
        if (quad.flipY) {
            std::swap(top, bottom);
        }
        const Rect& target = quad.destination;
        const float centreX = target.x + target.width * 0.5f;
        const float centreY = target.y + target.height * 0.5f;
        const float halfWidth = target.width * 0.5f;
        const float halfHeight = target.height * 0.5f;
        // Counter-clockwise on a screen whose y grows downwards.
        const float radians = quad.rotationDegrees * DegreesToRadians;
        // Corners are turned about the quad's centre. At 90 degrees c is 0 and s is 1, so the
        // middle of the right edge moves to centreY - halfWidth, the top of the turned quad.
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const SDL_Color color = ToSdl(quad.tint);
        auto corner = [&](float x, float y, float u, float v) {
            return SDL_Vertex{{centreX + x * c + y * s, centreY - x * s + y * c}, color, {u, v}};
        };
        // Indices count from the start of the whole batch: the second quad begins at 4 and adds 4,
        // 5, 6, 6, 7, 4.
        const int first = static_cast<int>(_vertices.size());
        _vertices.push_back(corner(-halfWidth, -halfHeight, left, top));
        _vertices.push_back(corner(halfWidth, -halfHeight, right, top));
        _vertices.push_back(corner(halfWidth, halfHeight, right, bottom));
        _vertices.push_back(corner(-halfWidth, halfHeight, left, bottom));
        for (const int index : {0, 1, 2, 2, 3, 0}) {
            _indices.push_back(first + index);
        }
    }
    SDL_RenderGeometry(_renderer, handle, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
        static_cast<int>(_indices.size()));
}

void SdlRenderDevice::FillRect(const Rect& destination, Color color)
{
    const SDL_Color sdlColor = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, sdlColor.r, sdlColor.g, sdlColor.b, sdlColor.a);
    const SDL_FRect rect = ToSdl(destination);
    SDL_RenderFillRectF(_renderer, &rect);
}

void SdlRenderDevice::DrawLine(Vector2 from, Vector2 to, float width, Color color)
{
    const Vector2 along = to - from;
    const float length = along.Magnitude();
    // A line this short has no usable direction, and dividing by its length would blow up. The
    // negated test turns away a NaN width as well as zero and negative ones.
    if (length < 1e-4f || !(width > 0.0f)) {
        return;
    }
    // The perpendicular, scaled to half the width. From (0, 0) to (10, 0) with width 4 the factor
    // is 0.2 and side is (0, 2), so the line covers y from -2 to 2.
    const Vector2 side = Vector2{-along.y, along.x} * (width * 0.5f / length);
    const SDL_Color sdlColor = ToSdl(color);
    auto vertex = [&sdlColor](Vector2 point) { return SDL_Vertex{{point.x, point.y}, sdlColor, {0.0f, 0.0f}}; };
    const std::array<SDL_Vertex, 4> vertices{
        vertex(from + side), vertex(from - side), vertex(to + side), vertex(to - side)};
    // The two triangles share the diagonal between vertices 1 and 2, which fills the strip without
    // a gap.
    constexpr std::array<int, 6> indices{0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
        static_cast<int>(indices.size()));
}

void SdlRenderDevice::SetClipRect(std::optional<Rect> clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Rounds outwards so that partly covered pixels stay visible: x 10.4 with width 5.2 gives 10
    // to 16, a clip 6 pixels wide.
    const int left = static_cast<int>(std::floor(clip->x));
    const int top = static_cast<int>(std::floor(clip->y));
    const int right = static_cast<int>(std::ceil(clip->x + clip->width));
    const int bottom = static_cast<int>(std::ceil(clip->y + clip->height));
    const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(_renderer, &rect);
}

// Returns a pointer that the cache owns. A later call may empty the cache, so the font should be
// used at once and not stored.
TTF_Font* SdlRenderDevice::Font(int pixelSize, bool bold)
{
    const FontKey key{pixelSize, bold};
    if (auto found = _fonts.find(key); found != _fonts.end()) {
        return found->second.get();
    }
    // At the limit every font is closed, and those still in use are opened again on demand. This
    // also forgets the failed ones, so their error can be logged once more.
    if (_fonts.size() >= MaxOpenFonts) {
        _fonts.clear();
    }
    const char* path = bold ? BoldFontPath : RegularFontPath;
    TTF_Font* font = TTF_OpenFont(path, pixelSize);
    if (font == nullptr) {
        Log::Error(std::string("Cannot open the font ") + path + ": " + TTF_GetError());
    }
    // A font that failed stays remembered as missing so that the error is not repeated every frame.
    _fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

std::shared_ptr<Texture> SdlRenderDevice::RenderText(const std::string& utf8, const TextStyle& style)
{
    if (utf8.empty() || !_ttfReady) {
        return nullptr;
    }
    // Rounded to whole pixels, so nearby sizes share one cached font; 0.2 becomes 1 and 600
    // becomes 512.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(style.pixelSize)), 1, MaxFontPixelSize);
    TTF_Font* font = Font(pixelSize, style.bold);
    if (font == nullptr) {
        return nullptr;
    }
    const SDL_Color color = ToSdl(style.color);
    // Only the wrapping renderer breaks lines at '\n'; a wrap length of 0 breaks nowhere else.
    SDL_Surface* surface = utf8.find('\n') != std::string::npos
        ? TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), color, 0)
        : TTF_RenderUTF8_Blended(font, utf8.c_str(), color);
    if (surface == nullptr) {
        Log::Error(std::string("Cannot render the text \"") + utf8 + "\": " + TTF_GetError());
        return nullptr;
    }
    return TextureFromSurface(surface, "the text \"" + utf8 + "\"");
}

std::shared_ptr<Texture> SdlRenderDevice::LoadTexture(const std::string& path)
{
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        Log::Error("Cannot load texture '" + path + "': " + IMG_GetError());
        return nullptr;
    }
    return TextureFromSurface(surface, "'" + path + "'");
}

std::shared_ptr<Texture> SdlRenderDevice::CreateTexture(const DecodedImage& image)
{
    // The surface borrows the pixels; the texture copies them before the surface is freed.
    void* pixels = const_cast<std::uint8_t*>(image.rgba.data());
    // The rows are taken as tightly packed, so the image must hold width * height * 4 bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(std::string("Cannot make a surface of decoded pixels: ") + SDL_GetError());
        return nullptr;
    }
    return TextureFromSurface(surface, "decoded pixels");
}

// Takes over the surface and frees it on success and failure alike, so callers must not touch it
// afterwards. The size is read first because the texture object needs it later.
std::shared_ptr<Texture> SdlRenderDevice::TextureFromSurface(SDL_Surface* surface, const std::string& what)
{
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    const int width = surface->w;
    const int height = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Log::Error("Cannot make a texture of " + what + ": " + SDL_GetError());
        return nullptr;
    }
    // Blending is set per texture; the blend mode set in the constructor covers fills and lines,
    // not texture copies.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The texture keeps a weak reference to _alive, so holding a texture does not make a destroyed
    // device look alive.
    return std::make_shared<SdlTexture>(texture, *this, _alive, width, height);
}

}
