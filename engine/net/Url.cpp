/*
 * Splits an address with libcurl's URL parser and judges from the parts where it leads. Parse is
 * the base: ForLog rebuilds a shortened address from its result, and IsLoopback looks at the host
 * it stored.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <charconv>
#include <memory>
#include <string_view>

namespace Engine {
namespace {

using Handle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::optional<std::string> Part(CURLU* url, CURLUPart part)
{
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) {
        return std::nullopt;
    }
    // libcurl allocated the text, so it is copied and then released with curl_free.
    std::string result(value);
    curl_free(value);
    return result;
}

bool IsLoopbackIpv4(std::string_view host)
{
    int parts = 0;
    int first = -1;
    while (!host.empty()) {
        const std::size_t dot = host.find('.');
        const std::string_view digits = host.substr(0, dot);
        int value = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole part has to be read as a number, so a host name that merely starts with "127."
        // is refused at its first part with letters.
        if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() || value > 255) {
            return false;
        }
        if (parts++ == 0) {
            first = value;
        }
        host = dot == std::string_view::npos ? std::string_view() : host.substr(dot + 1);
    }
    return parts == 4 && first == 127;
}

}

std::optional<Url> Url::Parse(const std::string& text)
{
    Handle handle(curl_url(), &curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    auto scheme = Part(handle.get(), CURLUPART_SCHEME);
    if (!scheme) {
        return std::nullopt;
    }
    // A missing host or path becomes an empty string; only the scheme is required here.
    return Url{std::move(*scheme), Part(handle.get(), CURLUPART_HOST).value_or(""), Part(handle.get(), CURLUPART_PATH).value_or("")};
}

std::string Url::ForLog(const std::string& text)
{
    const auto url = Parse(text);
    if (!url) {
        return "(an address that cannot be read)";
    }
    return url->scheme + "://" + url->host + url->path;
}

// The brackets are part of an IPv6 host as libcurl returns it.
bool Url::IsLoopback() const { return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host); }

}
