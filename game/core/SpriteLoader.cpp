/*
 * Serves an image from its cache file when that decodes, and otherwise downloads it. Redirects are
 * followed one at a time in LoadSpriteFromUrl, so that each new address goes through Refusal
 * before it is requested. Cached and downloaded bytes both pass through Decode, and a download is
 * written to the cache only after Decode has accepted it. The limits, time-outs and cache folder
 * come from one shared Settings object.
 */
#include "game/core/SpriteLoader.h"

#include "engine/core/Runtime.h"
#include "engine/crypto/Digest.h"
#include "engine/log/Log.h"
#include "engine/net/HttpStatus.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/Url.h"
#include "engine/prefs/DurableFile.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/RenderDevice.h"

#include <memory>
#include <stdexcept>
#include <system_error>

namespace Core {
namespace {

std::string FailureText(const std::string& url, const std::string& error)
{
    return "Failed to load image from URL: " + Engine::Url::ForLog(url) + ". Error: " + error;
}

void LogFailure(const std::string& url, const std::string& error) { Engine::Log::Error(FailureText(url, error)); }

}

// There is one object for the whole program, created with the header's defaults on the first call
// and changeable through the reference. LoadSpriteFromUrl keeps a reference, not a copy, so a
// change also reaches a load that is waiting for its transfer.
SpriteLoader::Settings& SpriteLoader::CurrentSettings()
{
    static Settings settings;
    return settings;
}

// The address is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle while the transfer is pending.
Engine::Task<Engine::SpriteRef> SpriteLoader::LoadSpriteFromUrl(std::string url)
{
    // Refusal guards fetching only, so a cached picture is served without that check.
    if (auto cached = co_await LoadCachedImage(url)) {
        std::string error;
        if (auto sprite = Decode(*cached, error)) {
            co_return sprite;
        }
        Engine::Log::Warning("The cached image of " + Engine::Url::ForLog(url) + " does not decode (" + error +
                             "); it is deleted and fetched again.");
        // The error_code overload keeps a failed delete from throwing. If the file stays,
        // CacheImage replaces it after a good download.
        std::error_code ignored;
        std::filesystem::remove(CachePath(url), ignored);
    }
    // An empty address ends here without an error in the log.
    if (url.empty()) {
        co_return nullptr;
    }
    const Settings& settings = CurrentSettings();
    std::string address = url;
    // Counts the redirects already followed. With maxRedirects at 5, up to six requests are sent,
    // and a redirect in the sixth answer ends the load.
    for (int redirects = 0;; ++redirects) {
        if (auto refusal = Refusal(address)) {
            LogFailure(url, redirects == 0 ? *refusal : "redirected to a refused address: " + *refusal);
            co_return nullptr;
        }
        Engine::HttpRequest request;
        request.url = address;
        // Refusal let plain http through only to a loopback address, and only when the setting allows it.
        request.allowPlainHttp = Engine::Url::Parse(address)->scheme == "http";
        request.connectTimeout = settings.connectTimeout;
        request.totalTimeout = settings.totalTimeout;
        request.maxBodyBytes = settings.maxBodyBytes;
        Engine::HttpResponse response = co_await Engine::HttpTransfer::Get(std::move(request));
        // A failed transfer throws, whereas a bad status or body returns nullptr, so a caller has
        // to handle both.
        if (response.outcome == Engine::HttpResponse::Outcome::Failed) {
            throw std::runtime_error(FailureText(url, response.error));
        }
        if (response.outcome == Engine::HttpResponse::Outcome::TooLarge) {
            LogFailure(url, "the image is larger than " + std::to_string(settings.maxBodyBytes) + " bytes");
            co_return nullptr;
        }
        if (response.IsRedirect()) {
            if (redirects == settings.maxRedirects) {
                LogFailure(url, "more than " + std::to_string(settings.maxRedirects) + " redirects");
                co_return nullptr;
            }
            address = response.redirectUrl;
            continue;
        }
        if (!response.IsSuccess()) {
            LogFailure(url, Engine::HttpStatus::Name(response.status));
            co_return nullptr;
        }
        std::string error;
        auto sprite = Decode(response.body, error);
        if (!sprite) {
            LogFailure(url, "the response is not an image (" + error + ")");
            co_return nullptr;
        }
        // The key is the address first asked for, not the one the redirects led to, because the
        // lookup at the top knows only the former. A failed write is just logged and the sprite is
        // still returned.
        CacheImage(url, response.body);
        co_return sprite;
    }
}

Engine::Task<std::optional<std::string>> SpriteLoader::LoadCachedImage(std::string url)
{
    const std::filesystem::path path = CachePath(url);
    auto read = Engine::DurableFile::Read(path, CurrentSettings().maxBodyBytes);
    switch (read.status) {
    case Engine::DurableFile::ReadStatus::Read:
        co_return std::move(read.text);
    case Engine::DurableFile::ReadStatus::Missing:
        co_return std::nullopt;
    case Engine::DurableFile::ReadStatus::TooLarge: {
        // No download that large was ever cached, so the file is not one of ours.
        Engine::Log::Warning("The cached image of " + Engine::Url::ForLog(url) + " is larger than any download; it is deleted and fetched again.");
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        co_return std::nullopt;
    }
    // A file that exists but cannot be read is not treated as a miss: the throw below also ends
    // LoadSpriteFromUrl before it downloads anything.
    case Engine::DurableFile::ReadStatus::Denied:
    case Engine::DurableFile::ReadStatus::Failed:
        break;
    }
    throw std::runtime_error("The cached image of " + Engine::Url::ForLog(url) + " cannot be read: " + read.error);
}

void SpriteLoader::CacheImage(const std::string& url, const std::string& imageData)
{
    std::string error;
    if (!Engine::DurableFile::Replace(CachePath(url), imageData, error)) {
        Engine::Log::Error("Cannot cache the image of " + Engine::Url::ForLog(url) + ": " + error);
    }
}

// Adds only the logging to Decode. LoadSpriteFromUrl calls Decode directly because it words its
// own messages, with the address in them.
Engine::SpriteRef SpriteLoader::ByteToSprite(const std::string& imageData)
{
    std::string error;
    auto sprite = Decode(imageData, error);
    if (!sprite) {
        Engine::Log::Error("Image bytes do not make a sprite: " + error);
    }
    return sprite;
}

// CachePath builds file names from this, so another digest or text form would leave the existing
// cache files unfound.
std::string SpriteLoader::MD5Hash(const std::string& input) { return Engine::Digest::Hex(Engine::Digest::Md5(input)); }

// Sets error whenever it returns nullptr and leaves it untouched on success.
Engine::SpriteRef SpriteLoader::Decode(const std::string& imageData, std::string& error)
{
    // The runtime pointer is used again below without a test: a null runtime gives a null decoder,
    // and that returns first.
    const Engine::Runtime* runtime = Engine::Runtime::HasCurrent() ? &Engine::Runtime::Current() : nullptr;
    const Engine::ImageDecoder* decoder = runtime != nullptr ? runtime->GetService<Engine::ImageDecoder>() : nullptr;
    if (decoder == nullptr) {
        error = "there is no image decoder";
        return nullptr;
    }
    auto decoded = decoder->Decode(imageData, CurrentSettings().maxPixels);
    if (!decoded.image) {
        error = decoded.error;
        return nullptr;
    }
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "remote image";
    sprite->region = {0.0f, 0.0f, static_cast<float>(decoded.image->width), static_cast<float>(decoded.image->height)};
    sprite->pivot = {0.0f, 0.0f};
    // Without a render device the sprite carries its size only, as the sprite library's do.
    if (Engine::RenderDevice* device = runtime->GetService<Engine::RenderDevice>()) {
        // Having no device is accepted, but a device that cannot make the texture fails the whole
        // decode.
        sprite->texture = device->CreateTexture(*decoded.image);
        if (!sprite->texture) {
            error = "the render device cannot make a texture of it";
            return nullptr;
        }
    }
    return sprite;
}

std::filesystem::path SpriteLoader::CachePath(const std::string& url)
{
    const Settings& settings = CurrentSettings();
    const std::filesystem::path folder = settings.cacheFolder.empty() ? Engine::Preferences::Store().Folder() : settings.cacheFolder;
    return folder / MD5Hash(url);
}

// An empty result also means that the address parses, which LoadSpriteFromUrl relies on when it
// dereferences the parsed address to read its scheme.
std::optional<std::string> SpriteLoader::Refusal(const std::string& address)
{
    const auto url = Engine::Url::Parse(address);
    if (!url) {
        return "the address cannot be read";
    }
    if (url->scheme == "https" || (url->scheme == "http" && CurrentSettings().allowLoopbackHttp && url->IsLoopback())) {
        return std::nullopt;
    }
    return "only https addresses are fetched, not " + Engine::Url::ForLog(address);
}

}
