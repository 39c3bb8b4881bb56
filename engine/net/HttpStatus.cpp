/*
 * Builds readable names for HTTP status codes by looking the number up in a fixed table and adding
 * the phrase found there.
 */
#include "engine/net/HttpStatus.h"

#include <algorithm>
#include <iterator>

namespace Engine {
namespace {

struct Reason {
    long code;
    const char* text;
};

// The search is linear, so the order does not matter, but a code should stand here once, as the
// first match wins.
constexpr Reason Reasons[] = {
    {200, "OK"}, {201, "Created"}, {202, "Accepted"}, {204, "No Content"}, {206, "Partial Content"},
    {300, "Multiple Choices"}, {301, "Moved Permanently"}, {302, "Found"}, {303, "See Other"}, {304, "Not Modified"},
    {307, "Temporary Redirect"}, {308, "Permanent Redirect"}, {400, "Bad Request"}, {401, "Unauthorized"},
    {403, "Forbidden"}, {404, "Not Found"}, {405, "Method Not Allowed"}, {408, "Request Timeout"}, {410, "Gone"},
    {429, "Too Many Requests"}, {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"},
    {503, "Service Unavailable"}, {504, "Gateway Timeout"},
};

}

std::string HttpStatus::Name(long code)
{
    const auto found = std::find_if(std::begin(Reasons), std::end(Reasons), [code](const Reason& reason) { return reason.code == code; });
    std::string name = std::to_string(code);
    // A code that is not in the table, such as 418, comes back as the bare number.
    if (found != std::end(Reasons)) {
        name += " ";
        name += found->text;
    }
    return name;
}

}
