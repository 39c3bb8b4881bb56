#include "engine/platform/desktop/InterfaceReachability.h"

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
    unsigned flags;
    // AF_UNSPEC stands for an entry without an address.
    int family;
};

// Builds the linked list getifaddrs would return.
class InterfaceList {
public:
    explicit InterfaceList(const std::vector<FakeInterface>& interfaces)
        : _addresses(interfaces.size()), _entries(interfaces.size())
    {
        for (std::size_t index = 0; index < interfaces.size(); ++index) {
            _addresses[index].sa_family = static_cast<sa_family_t>(interfaces[index].family);
            _entries[index].ifa_flags = interfaces[index].flags;
            _entries[index].ifa_addr = interfaces[index].family == AF_UNSPEC ? nullptr : &_addresses[index];
            _entries[index].ifa_next = index + 1 < interfaces.size() ? &_entries[index + 1] : nullptr;
        }
    }
    [[nodiscard]] const ifaddrs* Head() const { return _entries.empty() ? nullptr : _entries.data(); }

private:
    std::vector<sockaddr> _addresses;
    std::vector<ifaddrs> _entries;
};

struct ClassifyCase {
    std::string name;
    std::vector<FakeInterface> interfaces;
    Status expected;
};

constexpr unsigned UpRunning = IFF_UP | IFF_RUNNING;

class InterfaceReachabilityTest : public testing::TestWithParam<ClassifyCase> {};

TEST_P(InterfaceReachabilityTest, ClassifiesTheInterfaceList)
{
    const InterfaceList list(GetParam().interfaces);
    EXPECT_EQ(InterfaceReachability::Classify(list.Head()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, InterfaceReachabilityTest,
    testing::Values(ClassifyCase{"NoInterfaces", {}, Status::NotReachable},
                    ClassifyCase{"LoopbackOnly", {{UpRunning | IFF_LOOPBACK, AF_INET}, {UpRunning | IFF_LOOPBACK, AF_INET6}}, Status::NotReachable},
                    ClassifyCase{"EthernetUpWithIPv4", {{UpRunning | IFF_LOOPBACK, AF_INET}, {UpRunning, AF_INET}}, Status::ViaLocalAreaNetwork},
                    ClassifyCase{"WifiWithIPv6Only", {{UpRunning, AF_INET6}}, Status::ViaLocalAreaNetwork},
                    ClassifyCase{"UpButNoCarrier", {{IFF_UP, AF_INET}}, Status::NotReachable},
                    ClassifyCase{"DownInterface", {{IFF_RUNNING, AF_INET}}, Status::NotReachable},
                    ClassifyCase{"LinkLayerEntryOnly", {{UpRunning, AF_PACKET}}, Status::NotReachable},
                    ClassifyCase{"EntryWithoutAddress", {{UpRunning, AF_UNSPEC}}, Status::NotReachable}),
    [](const testing::TestParamInfo<ClassifyCase>& info) { return info.param.name; });

}
