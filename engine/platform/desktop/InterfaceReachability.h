#pragma once

#include "engine/platform/Reachability.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ifaddrs;

namespace Engine {

// Desktop reachability: a local network counts as reachable while a non-loopback interface is up,
// running, holds an IPv4 or IPv6 address and carries a default route. Only the interface list and
// the kernel's route tables are read; nothing is sent.
class InterfaceReachability : public Reachability {
public:
    // "reachable" or "unreachable" forces the answer, for tests that must not depend on the machine.
    static constexpr const char* EnvironmentVariable = "SKIRMISH_NETWORK";

    // Reads the override from the environment once.
    InterfaceReachability();

    [[nodiscard]] Status CurrentStatus() const override;

    [[nodiscard]] static Status Classify(const ifaddrs* interfaces, const std::vector<std::string>& defaultRouteInterfaces);
    // The interfaces that carry a usable default route, from the text of /proc/net/route and of
    // /proc/net/ipv6_route.
    [[nodiscard]] static std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes, std::string_view ipv6Routes);
    // The forced answer for an override value; nothing for an empty or unknown one.
    [[nodiscard]] static std::optional<Status> ParseOverride(std::string_view value);

private:
    std::optional<Status> _forced;
};

}
