/*
 * Answers from the system's own tables whether a network route exists. CurrentStatus reads the
 * IPv4 and IPv6 routing tables, collects the interfaces that carry a default route, and looks for
 * one of them that is running and has an IP address. An environment variable, read once in the
 * constructor, can fix the answer instead.
 */
#include "engine/platform/desktop/InterfaceReachability.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <net/route.h>
#include <sstream>
#include <sys/socket.h>

namespace Engine {
namespace {

// A file that cannot be opened gives an empty string, which then counts as a table without routes.
std::string ReadWhole(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Fields(std::string_view line)
{
    std::vector<std::string> fields;
    std::istringstream stream{std::string(line)};
    std::string field;
    while (stream >> field) {
        fields.push_back(field);
    }
    return fields;
}

template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit)
{
    // A last line without a newline is still visited; empty text gives no visit.
    while (!text.empty()) {
        const auto end = text.find('\n');
        visit(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

bool AllZeros(const std::string& hex) { return std::all_of(hex.begin(), hex.end(), [](char c) { return c == '0'; }); }

unsigned long Hex(const std::string& text) { return std::strtoul(text.c_str(), nullptr, 16); }

// Flags of hex 0003 pass, with the up bit set; 0201 do not, as the reject bit marks a route that
// refuses traffic.
bool Usable(unsigned long flags) { return (flags & RTF_UP) != 0 && (flags & RTF_REJECT) == 0; }

}

InterfaceReachability::InterfaceReachability()
{
    const char* value = std::getenv(EnvironmentVariable);
    if (value == nullptr || *value == '\0') {
        return;
    }
    _forced = ParseOverride(value);
    if (_forced) {
        Log::Info(std::string("Network reachability is forced by ") + EnvironmentVariable + "=" + value);
    } else {
        Log::Warning(std::string(EnvironmentVariable) + " must be 'reachable' or 'unreachable'; the interfaces are checked instead");
    }
}

std::optional<Reachability::Status> InterfaceReachability::ParseOverride(std::string_view value)
{
    // Forced reachability gives the same status as Classify does for a usable interface.
    if (value == "reachable") {
        return Status::ViaLocalAreaNetwork;
    }
    if (value == "unreachable") {
        return Status::NotReachable;
    }
    return std::nullopt;
}

Reachability::Status InterfaceReachability::CurrentStatus() const
{
    if (_forced) {
        return *_forced;
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Log::Warning(std::string("Network interfaces could not be listed: ") + std::strerror(errno));
        return Status::NotReachable;
    }
    // Classify reads the list in place, so it has to finish before freeifaddrs.
    const Status status =
        Classify(interfaces, DefaultRouteInterfaces(ReadWhole("/proc/net/route"), ReadWhole("/proc/net/ipv6_route")));
    freeifaddrs(interfaces);
    return status;
}

std::vector<std::string> InterfaceReachability::DefaultRouteInterfaces(std::string_view ipv4Routes, std::string_view ipv6Routes)
{
    std::vector<std::string> names;
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is a header.
    ForEachLine(ipv4Routes, [&names](std::string_view line) {
        const auto fields = Fields(line);
        // A default route has an all-zero destination and an all-zero mask. The size test comes
        // first because fields up to index 7 are read.
        if (fields.size() >= 8 && fields[0] != "Iface" && AllZeros(fields[1]) && AllZeros(fields[7]) &&
            Usable(Hex(fields[3]))) {
            names.push_back(fields[0]);
        }
    });
    // Destination PrefixLength Source SourcePrefix NextHop Metric RefCnt Use Flags Iface.
    ForEachLine(ipv6Routes, [&names](std::string_view line) {
        const auto fields = Fields(line);
        if (fields.size() >= 10 && AllZeros(fields[0]) && AllZeros(fields[1]) && Usable(Hex(fields[8]))) {
            names.push_back(fields[9]);
        }
    });
    // An interface with both an IPv4 and an IPv6 default route is listed twice; Classify only
    // searches the list, so this changes nothing.
    return names;
}

Reachability::Status InterfaceReachability::Classify(const ifaddrs* interfaces, const std::vector<std::string>& defaultRouteInterfaces)
{
    constexpr unsigned Required = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // getifaddrs gives one entry per address and may leave ifa_addr null. An interface that is
        // up but not running, as with an unplugged cable, does not count.
        if (entry->ifa_addr == nullptr || entry->ifa_name == nullptr || (entry->ifa_flags & IFF_LOOPBACK) != 0 ||
            (entry->ifa_flags & Required) != Required) {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        const bool routed = std::find(defaultRouteInterfaces.begin(), defaultRouteInterfaces.end(), entry->ifa_name) !=
                            defaultRouteInterfaces.end();
        // Entries of other families, such as link-layer ones, are passed over; an interface's IP
        // addresses have entries of their own.
        if ((family == AF_INET || family == AF_INET6) && routed) {
            return Status::ViaLocalAreaNetwork;
        }
    }
    return Status::NotReachable;
}

}
