#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <memory>

namespace Engine {

// One HTTP GET that never blocks: each Poll lets it go as far as it can without waiting. Only https
// (and plain http when the request allows it) is spoken, with the peer's certificate and host name
// checked; loopback addresses never go through a proxy.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // True once the transfer has ended and Response holds its outcome.
    bool Poll();
    [[nodiscard]] HttpResponse& Response();

    // Runs a transfer on the frame loop, polled once a frame.
    [[nodiscard]] static Task<HttpResponse> Get(HttpRequest request);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
