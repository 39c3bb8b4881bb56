/*
 * Turns an item's level into its price and its value. CurrentLevel is the only state that changes
 * after construction: Upgrade raises it, LoadLevels sets it from the save, and the next price or
 * value query works from the new number. Items are found by key with a linear search.
 */
#include "game/managers/UpgradeGroup.h"

#include "game/core/NumericConstants.h"
#include "game/core/StringConstants.h"
#include "game/managers/SaveManager.h"

#include <cmath>
#include <limits>

namespace Managers {

UpgradeGroup::UpgradeGroup(std::string id, std::string name, int baseCost, Items upgrades)
    : ID(std::move(id)), Name(std::move(name)), Upgrades(std::move(upgrades)), _baseCost(baseCost)
{
    // Each item starts at level 1, whatever level it was passed in with.
    for (auto& [key, info] : Upgrades) {
        info.CurrentLevel = 1;
    }
}

UpgradeInfo* UpgradeGroup::Find(const std::string& upgradeId)
{
    for (auto& [key, info] : Upgrades) {
        if (key == upgradeId) {
            return &info;
        }
    }
    return nullptr;
}

const UpgradeInfo* UpgradeGroup::Find(const std::string& upgradeId) const
{
    // The cast only reuses the search above, which changes nothing, and the result is const again
    // on return.
    return const_cast<UpgradeGroup*>(this)->Find(upgradeId);
}

double UpgradeGroup::CostAtLevel(const UpgradeInfo& info, int level)
{
    // Level 1 costs exactly BaseCost. With a BaseCost of 100, level 2 costs 120 and level 3 costs
    // 144.
    const float steps = static_cast<float>(level - 1);
    return static_cast<double>(info.BaseCost * std::pow(1.2f, steps));
}

double UpgradeGroup::GetUpgradeCost(const std::string& upgradeId) const
{
    const UpgradeInfo* info = Find(upgradeId);
    return info != nullptr ? CostAtLevel(*info, info->CurrentLevel) : 0.0;
}

int UpgradeGroup::HighestLevel(const UpgradeInfo& info)
{
    // The price grows until it is no longer a number; the purchase at the level below is the last.
    int level = 1;
    // The product is a float, so it overflows to infinity and ends the loop; with a BaseCost of
    // 100 that takes some 460 levels. A BaseCost of 0 ends it too, as 0 times infinity is NaN.
    while (level < std::numeric_limits<int>::max() && std::isfinite(CostAtLevel(info, level))) {
        ++level;
    }
    return level;
}

float UpgradeGroup::GetUpgradeValue(const std::string& upgradeId) const
{
    const UpgradeInfo* info = Find(upgradeId);
    if (info == nullptr) {
        return 0.0f;
    }
    // No bonus at level 1. The attack rate is divided, so it shrinks towards 0 without reaching
    // it: at level 21, n is 20 and the base is halved. Regeneration gains a fixed 0.02 per level,
    // and grenade damage 15% of its base.
    const float n = static_cast<float>(info->CurrentLevel - 1);
    if (upgradeId == Core::StringConstants::AttackRate) {
        return info->BaseValue / (1.0f + 0.05f * n);
    }
    if (upgradeId == Core::StringConstants::RegenRate) {
        return info->BaseValue + 0.02f * n;
    }
    if (upgradeId == Core::StringConstants::GrenadeDamage) {
        return info->BaseValue * (1.0f + 0.15f * n);
    }
    // The base loses its fraction before it is scaled, so 12.7 grows as 12.
    return std::trunc(info->BaseValue) * (1.0f + Core::NumericConstants::BaseUpgradeIncreaseRate * n);
}

std::string UpgradeGroup::GetUpgradeName(const std::string& upgradeId) const
{
    const UpgradeInfo* info = Find(upgradeId);
    return info != nullptr ? info->Name : "undefined";
}

void UpgradeGroup::Upgrade(const std::string& upgradeId)
{
    if (UpgradeInfo* info = Find(upgradeId)) {
        ++info->CurrentLevel;
    }
}

void UpgradeGroup::LoadLevels()
{
    for (auto& [key, info] : Upgrades) {
        info.CurrentLevel = SaveManager::LoadUpgradeLevel(ID, key, HighestLevel(info));
    }
}

}
