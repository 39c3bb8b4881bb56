/*
 * Turns asset names into shared sprites and caches each result with the id of the device it was
 * made for. Get finds the runtime's library, Load answers from the cache or calls Make, and Make
 * resolves the file through PathOf and fills in a placeholder as far as the file and device allow.
 * Callers therefore get a sprite even when loading fails.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/RenderDevice.h"

#include <filesystem>

namespace Engine {
namespace {

// Has no texture; at 64 pixels a side and 256 pixels per unit it measures 0.25 world units.
std::shared_ptr<Sprite> Placeholder(const std::string& name)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->region = {0.0f, 0.0f, static_cast<float>(SpriteLibrary::PlaceholderSide),
        static_cast<float>(SpriteLibrary::PlaceholderSide)};
    sprite->pixelsPerUnit = SpriteLibrary::PixelsPerUnit;
    return sprite;
}

bool IsFile(const std::string& path)
{
    // The overload with an error code reports a failed lookup as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}

SpriteLibrary::SpriteLibrary(std::string directory) : _directory(std::move(directory)) {}

std::string SpriteLibrary::DefaultDirectory() { return (DataFolder::Path() / "sprites").string(); }

SpriteLibrary& SpriteLibrary::Current()
{
    Runtime& runtime = Runtime::Current();
    if (auto* library = runtime.GetService<SpriteLibrary>()) {
        return *library;
    }
    auto library = std::make_shared<SpriteLibrary>();
    // The reference is taken before the pointer is moved into the runtime, which then keeps the
    // library alive.
    SpriteLibrary& result = *library;
    runtime.SetService<SpriteLibrary>(std::move(library));
    return result;
}

SpriteRef SpriteLibrary::Get(const std::string& name)
{
    if (!Runtime::HasCurrent()) {
        Log::Error("Sprite '" + name + "' asked for with no engine running.");
        return Placeholder(name);
    }
    return Current().Load(name);
}

std::string SpriteLibrary::PathOf(const std::string& name) const
{
    const std::string base = _directory + "/" + name;
    // A name with an extension is used as it stands, without looking at the disk.
    if (std::filesystem::path(name).has_extension()) {
        return base;
    }
    const std::string svg = base + ".svg";
    if (IsFile(svg)) {
        return svg;
    }
    const std::string png = base + ".png";
    // With neither file present the .svg path is returned, so that is the one Make names in its
    // error.
    return IsFile(png) ? png : svg;
}

SpriteRef SpriteLibrary::Load(const std::string& name)
{
    RenderDevice* device = Runtime::HasCurrent() ? Runtime::Current().GetService<RenderDevice>() : nullptr;
    // Device ids start at 1, so 0 marks sprites made without a device and they stop matching once
    // one appears.
    const std::uint64_t deviceId = device != nullptr ? device->Id() : 0;
    if (auto found = _sprites.find(name); found != _sprites.end() && found->second.deviceId == deviceId) {
        return found->second.sprite;
    }
    SpriteRef sprite = Make(name, device);
    // Placeholders are cached too, which keeps a missing file from being looked up and logged on
    // every call. Replacing an entry leaves sprites already handed out as they were.
    _sprites[name] = {sprite, deviceId};
    return sprite;
}

SpriteRef SpriteLibrary::Make(const std::string& name, RenderDevice* device) const
{
    const std::string path = PathOf(name);
    auto sprite = Placeholder(name);
    if (!IsFile(path)) {
        Log::Error("Sprite '" + name + "' not found at " + path + "; a placeholder is used.");
        return sprite;
    }
    if (device == nullptr) {
        // Without a device the size comes from the file's header alone; a header that is neither
        // damaged nor sized leaves the placeholder's size, with no error.
        const ImageHeader header = ImageHeader::Read(path);
        if (header.status == ImageHeader::Status::Damaged) {
            Log::Error("Sprite '" + name + "' cannot be read from " + path + "; a placeholder is used.");
        } else if (header.status == ImageHeader::Status::Sized) {
            sprite->region = {0.0f, 0.0f, static_cast<float>(header.width), static_cast<float>(header.height)};
        }
        return sprite;
    }
    auto texture = device->LoadTexture(path);
    if (!texture) {
        Log::Error("Sprite '" + name + "' cannot be read from " + path + "; a placeholder is used.");
        return sprite;
    }
    sprite->region = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    return sprite;
}

}
