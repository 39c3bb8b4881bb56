/*
 * Fills the catalogue with its groups and answers for their values and purchases.
 * InitializeUpgrades runs from Awake, so the groups stand at level 1 until LoadUpgrades puts the
 * saved levels in. Later reads go through GetUpgrades, while TryPurchase checks the price, takes
 * the currency, raises the level and saves, in that order. Everything is looked up by string id in
 * one vector, whose order is also the order of the cards.
 */
#include "game/managers/UpgradeManager.h"

#include "engine/async/MainThread.h"
#include "game/core/NumericConstants.h"
#include "game/core/StringConstants.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"

#include <cmath>

namespace Managers {
namespace {

using Core::NumericConstants;
using Core::StringConstants;

// The three items shared by the hero and the fighting units. Their order matters:
// UpgradeGridManager treats row index 2 as the attack rate, so the cooldown has to stay third.
UpgradeGroup::Items UnitItems(float attack, float attackCost, float health, float healthCost, float cooldown,
                              float cooldownGrowth, float cooldownCost)
{
    return {
        {StringConstants::Damage, UpgradeInfo("DAMAGE", attack, 1.1f, attackCost)},
        {StringConstants::Hp, UpgradeInfo("HEALTH", health, 1.1f, healthCost)},
        {StringConstants::AttackRate, UpgradeInfo("ATTACK SPEED", cooldown, cooldownGrowth, cooldownCost)},
    };
}

}

// The ids and item keys given here are the ones SaveManager receives when levels are loaded, so
// changing one changes what is looked up. The keys also choose the formula in GetUpgradeValue.
void UpgradeManager::InitializeUpgrades()
{
    AddUpgradeGroup(StringConstants::Hero, "HERO", 100,
                    UnitItems(NumericConstants::HeroBaseAttack, NumericConstants::HeroAttackBaseUpgradeCost,
                              NumericConstants::HeroBaseHealth, NumericConstants::HeroHealthBaseUpgradeCost,
                              NumericConstants::HeroBaseAttackSpeedPerSec, 0.95f, NumericConstants::HeroSpeedBaseUpgradeCost));
    AddUpgradeGroup(StringConstants::Pawn, "PAWN", 60,
                    UnitItems(NumericConstants::PawnBaseAttack, NumericConstants::PawnAttackBaseUpgradeCost,
                              NumericConstants::PawnBaseHealth, NumericConstants::PawnHealthBaseUpgradeCost,
                              NumericConstants::PawnBaseAttackSpeedPerSec, 0.97f, NumericConstants::PawnSpeedBaseUpgradeCost));
    AddUpgradeGroup(StringConstants::Archer, "ARCHER", 75,
                    UnitItems(NumericConstants::ArcherBaseAttack, NumericConstants::ArcherAttackBaseUpgradeCost,
                              NumericConstants::ArcherBaseHealth, NumericConstants::ArcherHealthBaseUpgradeCost,
                              NumericConstants::ArcherBaseAttackSpeedPerSec, 0.97f,
                              NumericConstants::ArcherSpeedBaseUpgradeCost));
    AddUpgradeGroup(StringConstants::Catapult, "CATAPULT", 60,
                    UnitItems(NumericConstants::CatapultBaseAttack, NumericConstants::CatapultAttackBaseUpgradeCost,
                              NumericConstants::CatapultBaseHealth, NumericConstants::CatapultHealthBaseUpgradeCost,
                              NumericConstants::CatapultBaseAttackSpeedPerSec, 0.97f,
                              NumericConstants::CatapultSpeedBaseUpgradeCost));
    // A capacity has no formula of its own in GetUpgradeValue, so it grows by the default rate
    // from its truncated base.
    AddUpgradeGroup(StringConstants::Unit, "UNIT CAPACITY", 100,
                    {{StringConstants::Capacity, UpgradeInfo("CAPACITY", NumericConstants::UnitCapacityBase, 1.1f,
                                                             NumericConstants::UnitCapacityBaseUpgradeCost)}});
    AddUpgradeGroup(StringConstants::Energy, "ENERGY", 300,
                    {{StringConstants::RegenRate, UpgradeInfo("REGEN RATE", NumericConstants::EnergyBaseRegenRate, 1.05f,
                                                              NumericConstants::EnergyBaseUpgradeCost)}});
    // The separate GrenadeDamage key gives this item its 15% step per level; under the plain
    // Damage key, as in the two volleys below, it would grow by the default rate.
    AddUpgradeGroup(StringConstants::Grenade, "GRENADE", 250,
                    {{StringConstants::GrenadeDamage, UpgradeInfo("DAMAGE", NumericConstants::GrenadeBaseDamage, 1.1f,
                                                                  NumericConstants::GrenadeBaseUpgradeCost)}});
    AddUpgradeGroup(StringConstants::FireVolley, "FIRE VOLLEY", 250,
                    {{StringConstants::Damage, UpgradeInfo("BURN DAMAGE", NumericConstants::FireVolleyBaseBurnDamage, 1.1f,
                                                           NumericConstants::FireVolleyBaseUpgradeCost)}});
    AddUpgradeGroup(StringConstants::CatapultVolley, "CATAPULT VOLLEY", 250,
                    {{StringConstants::Damage, UpgradeInfo("BURN DAMAGE", NumericConstants::CatapultVolleyBaseBurnDamage,
                                                           1.1f, NumericConstants::CatapultVolleyBaseUpgradeCost)}});
}

void UpgradeManager::AddUpgradeGroup(std::string id, std::string name, int baseCost, UpgradeGroup::Items upgrades)
{
    // The id is copied into the group and not moved, because it is still needed for the search and
    // as the key of the new entry.
    UpgradeGroup group(id, std::move(name), baseCost, std::move(upgrades));
    // A repeated id replaces the group in place: it keeps its position in the menu, but its items
    // are back at level 1.
    if (UpgradeGroup* existing = FindGroup(id)) {
        *existing = std::move(group);
        return;
    }
    UpgradeGroups.emplace_back(std::move(id), std::move(group));
}

// The pointer leads into the vector, so it must not be kept across an AddUpgradeGroup call that
// appends, which may move the groups to new storage.
UpgradeGroup* UpgradeManager::FindGroup(const std::string& groupId)
{
    for (auto& [id, group] : UpgradeGroups) {
        if (id == groupId) {
            return &group;
        }
    }
    return nullptr;
}

float UpgradeManager::GetUpgrades(const std::string& groupId, const std::string& upgradeId)
{
    const UpgradeGroup* group = FindGroup(groupId);
    return group != nullptr ? group->GetUpgradeValue(upgradeId) : 0.0f;
}

bool UpgradeManager::TryPurchase(const std::string& groupId, const std::string& upgradeId, bool isChecking)
{
    UpgradeGroup* group = FindGroup(groupId);
    // An unknown item has to be refused here, because GetUpgradeCost would answer 0 for it and the
    // purchase would look free.
    if (group == nullptr || group->Find(upgradeId) == nullptr) {
        return false;
    }
    const double price = group->GetUpgradeCost(upgradeId);
    GameManager* game = GameManager::Instance();
    // This is what stops an item at HighestLevel, whose price has overflowed.
    if (!std::isfinite(price) || game == nullptr) {
        return false;
    }
    const bool affordable = game->TrySpendCurrency(price, isChecking);
    // A mere check leaves here with its answer, before the level or the save is touched.
    if (!affordable || isChecking) {
        return affordable;
    }
    // The level rises only after the price is paid, and the save follows so that it holds the new
    // level. An item with a BaseCost of 100 at level 3 costs 144, then stands at level 4 and asks
    // 172.8.
    group->Upgrade(upgradeId);
    SaveManager::SaveUpgradeGroup(*group);
    return true;
}

Engine::Task<void> UpgradeManager::LoadUpgrades()
{
    // The levels are read without a lock elsewhere, so they are written on the main thread,
    // whichever thread the task began on.
    co_await Engine::SwitchToMainThread{};
    for (auto& [id, group] : UpgradeGroups) {
        group.LoadLevels();
    }
}

}
