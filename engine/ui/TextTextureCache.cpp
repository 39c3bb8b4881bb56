/*
 * Hands out textures of rendered words, rendering on a miss and sharing the stored texture on a
 * hit. Get marks an entry as used and EndFrame clears the marks, so EndFrame has to follow all of
 * a frame's lookups.
 */
#include "engine/ui/TextTextureCache.h"

#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine {
namespace {

std::uint32_t Channel(float value)
{
    // The clamp keeps a channel within 0 to 255, so PackRgb's shifts cannot spill into a
    // neighbouring channel; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Color UnpackRgb(std::uint32_t rgb)
{
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255.0f, static_cast<float>(rgb >> 8 & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

}

std::uint32_t TextTextureCache::PackRgb(Color color)
{
    return Channel(color.r) << 16 | Channel(color.g) << 8 | Channel(color.b);
}

std::size_t TextTextureCache::KeyHash::operator()(const Key& key) const
{
    std::size_t hash = std::hash<std::string>{}(key.text);
    auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
    mix(static_cast<std::size_t>(key.pixelSize));
    mix(key.rgb);
    mix(key.bold ? 1U : 0U);
    return hash;
}

std::shared_ptr<Texture> TextTextureCache::Get(RenderDevice& device, const std::string& text, int pixelSize,
                                               Color color, bool bold)
{
    if (device.Id() != _deviceId) {
        _entries.clear();
        _deviceId = device.Id();
    }
    Key key{text, pixelSize, PackRgb(color), bold};
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        // The style takes its colour from the packed key, not from the caller, so colours that
        // round to the same key share one identical, opaque texture.
        const TextStyle style{.pixelSize = static_cast<float>(pixelSize), .bold = bold, .color = UnpackRgb(key.rgb)};
        auto texture = device.RenderText(text, style);
        found = _entries.emplace(std::move(key), Entry{std::move(texture), false}).first;
    }
    found->second.used = true;
    return found->second.texture;
}

void TextTextureCache::EndFrame()
{
    // A label keeps the textures of its layout between frames without asking for them.
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.used && entry.second.texture.use_count() <= 1; });
    // An unmarked entry survives the next call only if Get returns it again or something outside
    // holds its texture.
    for (auto& [key, entry] : _entries) {
        entry.used = false;
    }
}

}
