#pragma once

#include "engine/async/Task.h"
#include "game/core/Singleton.h"
#include "game/managers/UpgradeGroup.h"

#include <string>
#include <utility>
#include <vector>

namespace Managers {

// The upgrade catalogue: the single source of the player's statistics.
class UpgradeManager : public Core::Singleton<UpgradeManager> {
public:
    // Groups in insertion order, which is the upgrade menu's order.
    std::vector<std::pair<std::string, UpgradeGroup>> UpgradeGroups;

    void InitializeUpgrades();
    void AddUpgradeGroup(std::string id, std::string name, int baseCost, UpgradeGroup::Items upgrades);
    [[nodiscard]] UpgradeGroup* FindGroup(const std::string& groupId);
    // The item's value at its level; 0 for an unknown group or item.
    [[nodiscard]] float GetUpgrades(const std::string& groupId, const std::string& upgradeId);
    // Buys the next level of an item (or, checking, answers whether it is affordable). An unknown
    // group or item, or a price that is no longer finite, answers false and charges nothing.
    [[nodiscard]] bool TryPurchase(const std::string& groupId, const std::string& upgradeId, bool isChecking);
    Engine::Task<void> LoadUpgrades();

protected:
    void Awake() override { InitializeUpgrades(); }
};

}
