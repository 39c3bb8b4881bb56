#include "engine/platform/desktop/InterfaceReachability.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <string>
#include <sys/socket.h>

namespace Engine {

Reachability::Status InterfaceReachability::CurrentStatus() const
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Log::Warning(std::string("Network interfaces could not be listed: ") + std::strerror(errno));
        return Status::NotReachable;
    }
    const Status status = Classify(interfaces);
    freeifaddrs(interfaces);
    return status;
}

Reachability::Status InterfaceReachability::Classify(const ifaddrs* interfaces)
{
    constexpr unsigned Required = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || (entry->ifa_flags & IFF_LOOPBACK) != 0 ||
            (entry->ifa_flags & Required) != Required) {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) {
            return Status::ViaLocalAreaNetwork;
        }
    }
    return Status::NotReachable;
}

}
