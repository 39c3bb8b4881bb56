#pragma once

#include "game/core/Singleton.h"

namespace Managers {

// Whether the device's network was reachable at the latest check.
class EthernetCheckerManager : public Core::Singleton<EthernetCheckerManager> {
public:
    bool isEthernetReachable = false;
};

}
