#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace Engine {

// One GET. Redirects are not followed: the caller decides about each one (HttpResponse::redirectUrl).
struct HttpRequest {
    std::string url;
    // Plain http besides https; for loopback test servers only.
    bool allowPlainHttp = false;
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};
    // The body is cut off once it would grow past this.
    std::size_t maxBodyBytes = 8u << 20;
};

}
