#pragma once

#include <string>

namespace Engine {

struct HttpResponse {
    enum class Outcome {
        // A response came, whatever its status.
        Received,
        // The body was larger than the request allows; nothing of it is kept.
        TooLarge,
        // No response: the connection, the certificate check or the time limit failed.
        Failed,
    };

    Outcome outcome = Outcome::Failed;
    long status = 0;
    std::string body;
    // Where a redirect points, resolved against the request's address; empty when none.
    std::string redirectUrl;
    // What failed, without the address.
    std::string error;

    [[nodiscard]] bool IsSuccess() const { return outcome == Outcome::Received && status >= 200 && status < 300; }
    [[nodiscard]] bool IsRedirect() const { return outcome == Outcome::Received && status >= 300 && status < 400 && !redirectUrl.empty(); }
};

}
