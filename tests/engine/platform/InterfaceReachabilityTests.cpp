/*
 * Checks how a getifaddrs list and the kernel's route tables are turned into a reachability
 * status. Hand-built interface lists go through Classify together with the names of the routed
 * interfaces, and literal route tables go through DefaultRouteInterfaces. That second call returns
 * names in the form the first one takes, so each half is tested alone and without the machine's
 * real network. The environment override is tried both through CurrentStatus and directly through
 * ParseOverride.
 */
#include "engine/platform/desktop/InterfaceReachability.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <string>
#include <vector>

namespace {

using Engine::InterfaceReachability;
using Status = Engine::Reachability::Status;

struct FakeInterface {
    std::string name;
    unsigned flags;
    // AF_UNSPEC stands for an entry without an address.
    int family;
};

// Builds the linked list getifaddrs would return.
class InterfaceList {
public:
    // The three vectors get their full size before any entry is filled, because the entries hold
    // raw pointers into all of them. Growing one later could move its elements and leave ifa_name,
    // ifa_addr or ifa_next dangling.
    explicit InterfaceList(const std::vector<FakeInterface>& interfaces)
        : _names(interfaces.size()), _addresses(interfaces.size()), _entries(interfaces.size())
    {
        for (std::size_t index = 0; index < interfaces.size(); ++index) {
            _names[index] = interfaces[index].name;
            // The family is the one address field set here; the vector's value-initialization
            // leaves the rest zero, so no case can depend on an actual address.
            _addresses[index].sa_family = static_cast<sa_family_t>(interfaces[index].family);
            _entries[index].ifa_name = _names[index].data();
            _entries[index].ifa_flags = interfaces[index].flags;
            _entries[index].ifa_addr = interfaces[index].family == AF_UNSPEC ? nullptr : &_addresses[index];
            // With three interfaces, entry 0 points to 1, entry 1 to 2, and entry 2 gets the null
            // that ends the walk.
            _entries[index].ifa_next = index + 1 < interfaces.size() ? &_entries[index + 1] : nullptr;
        }
    }
    // Gives null for an empty list, which is what the NoInterfaces case hands to Classify. The
    // pointer is good only as long as this object lives.
    [[nodiscard]] const ifaddrs* Head() const { return _entries.empty() ? nullptr : _entries.data(); }

private:
    std::vector<std::string> _names;
    std::vector<sockaddr> _addresses;
    std::vector<ifaddrs> _entries;
};

struct ClassifyCase {
    std::string name;
    std::vector<FakeInterface> interfaces;
    std::vector<std::string> routed;
    Status expected;
};

// Both flags are needed for a usable interface: UpButNoCarrier leaves out IFF_RUNNING,
// DownInterface leaves out IFF_UP, and both expect NotReachable.
constexpr unsigned UpRunning = IFF_UP | IFF_RUNNING;

class InterfaceReachabilityTest : public testing::TestWithParam<ClassifyCase> {};

TEST_P(InterfaceReachabilityTest, ClassifiesTheInterfaceList)
{
    const InterfaceList list(GetParam().interfaces);
    EXPECT_EQ(InterfaceReachability::Classify(list.Head(), GetParam().routed), GetParam().expected);
}

// Most refusals break a single condition. LoopbackOnly even names lo as routed, so the loopback
// flag alone must rule it out. In RouteOnAnotherInterface eth0 is running but has no route, while
// wlan0 has the route but is not running: all conditions must hold for the same interface.
INSTANTIATE_TEST_SUITE_P(
    Lists, InterfaceReachabilityTest,
    testing::Values(
        ClassifyCase{"NoInterfaces", {}, {"eth0"}, Status::NotReachable},
        ClassifyCase{"LoopbackOnly", {{"lo", UpRunning | IFF_LOOPBACK, AF_INET}, {"lo", UpRunning | IFF_LOOPBACK, AF_INET6}}, {"lo"}, Status::NotReachable},
        ClassifyCase{"EthernetUpWithIPv4AndRoute", {{"lo", UpRunning | IFF_LOOPBACK, AF_INET}, {"eth0", UpRunning, AF_INET}}, {"eth0"}, Status::ViaLocalAreaNetwork},
        ClassifyCase{"EthernetUpWithoutDefaultRoute", {{"eth0", UpRunning, AF_INET}}, {}, Status::NotReachable},
        ClassifyCase{"RouteOnAnotherInterface", {{"eth0", UpRunning, AF_INET}, {"wlan0", IFF_UP, AF_INET}}, {"wlan0"}, Status::NotReachable},
        ClassifyCase{"WifiWithIPv6Only", {{"wlan0", UpRunning, AF_INET6}}, {"wlan0"}, Status::ViaLocalAreaNetwork},
        ClassifyCase{"UpButNoCarrier", {{"eth0", IFF_UP, AF_INET}}, {"eth0"}, Status::NotReachable},
        ClassifyCase{"DownInterface", {{"eth0", IFF_RUNNING, AF_INET}}, {"eth0"}, Status::NotReachable},
        ClassifyCase{"LinkLayerEntryOnly", {{"eth0", UpRunning, AF_PACKET}}, {"eth0"}, Status::NotReachable},
        ClassifyCase{"EntryWithoutAddress", {{"eth0", UpRunning, AF_UNSPEC}}, {"eth0"}, Status::NotReachable}),
    [](const testing::TestParamInfo<ClassifyCase>& info) { return info.param.name; });

// Route tables as the kernel prints them: a default IPv4 route through a gateway on eth0, a subnet route,
// a default route that is down, and IPv6 with a default on wlan0 and the loopback's reject route.
constexpr const char* Ipv4Routes =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
    "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
    "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
    "eth1\t00000000\t010300C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
// The first row has a nonzero prefix length, so it is no default route. The other two both have a
// zero destination and prefix length 00, so the rest of the row must tell the wlan0 route from the
// reject route on lo.
constexpr const char* Ipv6Routes =
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 00000002 00000000 00000001     eth0\n"
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003    wlan0\n"
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

TEST(InterfaceReachabilityRoutes, FindsTheInterfacesWithAUsableDefaultRoute)
{
    // The comparison is ordered, so eth0 from the IPv4 table must come before wlan0 from the IPv6
    // one. In the IPv4 table eth1 has flags 0002, without the up bit that 0003 on eth0 includes,
    // and is left out.
    EXPECT_EQ(InterfaceReachability::DefaultRouteInterfaces(Ipv4Routes, Ipv6Routes), (std::vector<std::string>{"eth0", "wlan0"}));
    EXPECT_TRUE(InterfaceReachability::DefaultRouteInterfaces("", "").empty());
    // Lines with too few columns must yield no name, not a half-read one.
    EXPECT_TRUE(InterfaceReachability::DefaultRouteInterfaces("garbage\nmore garbage", "x y").empty());
}

TEST(InterfaceReachabilityOverride, TheEnvironmentForcesTheAnswerEitherWay)
{
    {
        // Each setting has its own block, so the first guard is destroyed before the second value
        // is set.
        TestSupport::ScopedEnvironment forced(InterfaceReachability::EnvironmentVariable, std::string("reachable"));
        EXPECT_EQ(InterfaceReachability().CurrentStatus(), Status::ViaLocalAreaNetwork);
    }
    {
        TestSupport::ScopedEnvironment forced(InterfaceReachability::EnvironmentVariable, std::string("unreachable"));
        EXPECT_EQ(InterfaceReachability().CurrentStatus(), Status::NotReachable);
    }
    // Unknown and empty text give nullopt and not a status, which keeps "no override" distinct
    // from a forced answer.
    EXPECT_EQ(InterfaceReachability::ParseOverride("maybe"), std::nullopt);
    EXPECT_EQ(InterfaceReachability::ParseOverride(""), std::nullopt);
}

}
