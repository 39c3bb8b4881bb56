#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class RenderDevice;
class Texture;

// Rendered words by (text, pixel size, colour, weight). A texture neither asked for during a frame nor held
// by a laid-out label is dropped at its end; all are dropped when the render device is replaced.
class TextTextureCache {
public:
    // The colour's alpha is not part of the texture: fades tint it instead of rendering anew.
    [[nodiscard]] std::shared_ptr<Texture> Get(RenderDevice& device, const std::string& text, int pixelSize,
                                               Color color, bool bold);
    void EndFrame();
    [[nodiscard]] std::size_t Size() const { return _entries.size(); }
    // The colour as the cache keys it: 8 bits a channel, alpha left out.
    [[nodiscard]] static std::uint32_t PackRgb(Color color);

private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        std::uint32_t rgb = 0;
        bool bold = false;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::shared_ptr<Texture> texture;
        bool used = false;
    };

    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::uint64_t _deviceId = 0;
};

}
