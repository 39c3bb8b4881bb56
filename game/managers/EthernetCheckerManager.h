#pragma once

#include "engine/async/Routine.h"
#include "game/core/Singleton.h"

namespace Managers {

// Polls the device's network reachability for the whole run, publishes the latest answer and asks
// the advertisement manager to start its service whenever the network is reachable.
class EthernetCheckerManager : public Core::Singleton<EthernetCheckerManager> {
public:
    static constexpr double PollSeconds = 2.0;

    // False until the first poll has run.
    bool isEthernetReachable = false;

protected:
    void Awake() override;

private:
    Engine::Routine CheckInternetConnection();
};

}
