/*
 * Adds a burn to the plain arrow hit, which still deals its own damage first.
 */
#include "game/projectiles/FireVolley.h"

#include "engine/core/GameObject.h"
#include "game/characters/Unit.h"
#include "game/managers/UpgradeManager.h"
#include "game/projectiles/BurningEffect.h"

namespace Projectiles {

void FireVolley::OnHitUnit(Characters::Unit& hitUnit)
{
    Projectile::OnHitUnit(hitUnit);
    // Looked up at each hit; without the manager burnDamage keeps the value it had.
    if (Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance()) {
        burnDamage = upgrades->GetUpgrades("fireVolley", "damage");
    }
    hitUnit.Object().AddComponent<BurningEffect>().Initialize(burnDamage, burnDuration);
}

}
