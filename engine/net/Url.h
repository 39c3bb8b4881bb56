#pragma once

#include <optional>
#include <string>

namespace Engine {

// The parts of an address that decide where a request goes, read by the same parser that sends it.
struct Url {
    std::string scheme;
    std::string host;
    std::string path;

    // Nothing when the text is not an absolute address.
    [[nodiscard]] static std::optional<Url> Parse(const std::string& text);
    // The address for a log: scheme, host and path, so that credentials and queries stay out of it.
    [[nodiscard]] static std::string ForLog(const std::string& text);

    // localhost, 127.0.0.0/8 or ::1.
    [[nodiscard]] bool IsLoopback() const;
};

}
