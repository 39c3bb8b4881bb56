#pragma once

#include "engine/platform/Reachability.h"

struct ifaddrs;

namespace Engine {

// Desktop reachability: a local network counts as reachable while a non-loopback interface is up,
// running and holds an IPv4 or IPv6 address. Only the interface list is read; nothing is sent.
class InterfaceReachability : public Reachability {
public:
    [[nodiscard]] Status CurrentStatus() const override;

    [[nodiscard]] static Status Classify(const ifaddrs* interfaces);
};

}
