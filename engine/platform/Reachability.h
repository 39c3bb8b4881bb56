#pragma once

namespace Engine {

// Whether a network route exists, a runtime service. It says nothing about a server answering,
// and asking sends no traffic.
class Reachability {
public:
    enum class Status { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

    virtual ~Reachability() = default;
    [[nodiscard]] virtual Status CurrentStatus() const = 0;
};

}
