#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Engine {

class RenderDevice;

// Sprites by asset name ("units/pawn" is <directory>/units/pawn.svg, else .png), each loaded once through
// the current RenderDevice service and shared. A name without a readable file gives a placeholder sprite (a
// plain rectangle of the renderer's colour) with one logged error. Without a device the sprites carry only
// their sizes; they are loaded again once a device is there, as they are when the device is replaced.
class SpriteLibrary {
public:
    // World units per sprite pixel: the art is drawn at 256 pixels per world unit.
    static constexpr float PixelsPerUnit = 256.0f;
    static constexpr int PlaceholderSide = 64;

    explicit SpriteLibrary(std::string directory = DefaultDirectory());

    // Through the current runtime's library, made on first use.
    [[nodiscard]] static SpriteRef Get(const std::string& name);
    [[nodiscard]] static SpriteLibrary& Current();
    // The sprites folder of the game's data.
    [[nodiscard]] static std::string DefaultDirectory();

    [[nodiscard]] SpriteRef Load(const std::string& name);
    [[nodiscard]] std::string PathOf(const std::string& name) const;

private:
    struct Entry {
        SpriteRef sprite;
        std::uint64_t deviceId = 0;
    };

    [[nodiscard]] SpriteRef Make(const std::string& name, RenderDevice* device) const;

    std::string _directory;
    std::unordered_map<std::string, Entry> _sprites;
};

}
