#pragma once

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Core {

// Turns the address of an image on a web server into a sprite, keeping the downloaded bytes in a cache
// file per address in the application's data folder so that the next request is served from there.
// Only https is fetched, redirects included; a body that is not a PNG or JPEG picture is never cached.
class SpriteLoader {
public:
    struct Settings {
        // The application's data folder (that of the preferences) when empty.
        std::filesystem::path cacheFolder;
        // Plain http to a loopback address, for test servers; never in the game.
        bool allowLoopbackHttp = false;
        std::chrono::milliseconds connectTimeout{10000};
        std::chrono::milliseconds totalTimeout{30000};
        std::size_t maxBodyBytes = 8u << 20;
        std::int64_t maxPixels = std::int64_t{4096} * 4096;
        int maxRedirects = 5;
    };

    SpriteLoader() = delete;

    [[nodiscard]] static Settings& CurrentSettings();

    // The sprite, or nullptr with an error logged (refused address, a status other than 2xx, a body
    // too large or not an image). A failed transfer (no connection, certificate, time-out) or an
    // unreadable cache file ends the task with that error.
    [[nodiscard]] static Engine::Task<Engine::SpriteRef> LoadSpriteFromUrl(std::string url);
    // The cached bytes, or nothing when there is no cache file.
    [[nodiscard]] static Engine::Task<std::optional<std::string>> LoadCachedImage(std::string url);
    // Writes the cache file under a temporary name and renames it into place; a failure is logged.
    static void CacheImage(const std::string& url, const std::string& imageData);
    // The whole picture, decoded by the runtime's image decoder, as a sprite with its pivot at the
    // bottom-left corner; nullptr with an error logged when the bytes are not a picture within the
    // size limit or there is no decoder.
    [[nodiscard]] static Engine::SpriteRef ByteToSprite(const std::string& imageData);
    // The cache file's name: the MD5 digest of the address in 32 lower-case hexadecimal digits.
    [[nodiscard]] static std::string MD5Hash(const std::string& input);

private:
    [[nodiscard]] static Engine::SpriteRef Decode(const std::string& imageData, std::string& error);
    [[nodiscard]] static std::filesystem::path CachePath(const std::string& url);
    // Why the address may not be fetched, or nothing when it may.
    [[nodiscard]] static std::optional<std::string> Refusal(const std::string& address);
};

}
