#pragma once

#include "game/core/Singleton.h"

namespace Managers {

// The battle simulation; for now it keeps the count of enemies killed in the running battle.
class UnitManager : public Core::Singleton<UnitManager> {
public:
    int killCount = 0;
};

}
