#pragma once

#include <string>

namespace Managers {

// One item of the upgrade catalogue; its level sets its price and value.
class UpgradeInfo {
public:
    UpgradeInfo(std::string name, float baseValue, float growthFactor, float baseCost)
        : Name(std::move(name)), BaseValue(baseValue), GrowthFactor(growthFactor), BaseCost(baseCost)
    {
    }

    std::string Name;
    float BaseValue;
    float GrowthFactor;
    float BaseCost;
    int CurrentLevel = 1;
};

}
