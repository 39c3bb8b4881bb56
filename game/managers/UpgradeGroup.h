#pragma once

#include "game/managers/UpgradeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Managers {

// A group of the upgrade catalogue (the hero, a unit type, energy, a skill) with its items in order.
class UpgradeGroup {
public:
    using Items = std::vector<std::pair<std::string, UpgradeInfo>>;

    UpgradeGroup(std::string id, std::string name, int baseCost, Items upgrades);

    std::string ID;
    std::string Name;
    Items Upgrades;

    [[nodiscard]] UpgradeInfo* Find(const std::string& upgradeId);
    [[nodiscard]] const UpgradeInfo* Find(const std::string& upgradeId) const;

    // The price of the next level: BaseCost × 1.2^(level − 1); 0 for an unknown item.
    [[nodiscard]] double GetUpgradeCost(const std::string& upgradeId) const;
    // The highest level purchases can take the item to: the first whose price is not a finite number.
    [[nodiscard]] static int HighestLevel(const UpgradeInfo& info);
    // The item's value at its level; 0 for an unknown item.
    [[nodiscard]] float GetUpgradeValue(const std::string& upgradeId) const;
    [[nodiscard]] std::string GetUpgradeName(const std::string& upgradeId) const;
    void Upgrade(const std::string& upgradeId);
    void LoadLevels();

private:
    [[nodiscard]] static double CostAtLevel(const UpgradeInfo& info, int level);

    int _baseCost;
};

}
