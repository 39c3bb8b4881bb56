/*
 * Sets the volley's figures, plays the shot and throws one fireball from a template, leaving
 * flight, blast and burning to its Grenade.
 */
#include "game/projectiles/CatapultVolley.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/log/Log.h"
#include "game/battle/Aim.h"
#include "game/battle/BattleSounds.h"
#include "game/core/Enums.h"
#include "game/core/NumericConstants.h"
#include "game/core/references/PrefabReferences.h"
#include "game/projectiles/Grenade.h"

#include <cmath>

namespace Projectiles {
void CatapultVolley::Initialize(Engine::Vector3 targetPosition, Engine::Vector3 unitPosition, bool isPlayer)
{
    enemyPosition = targetPosition;
    isPlayerVolley = isPlayer;
    damage = Core::NumericConstants::CatapultVolleyBaseDamage;
    // The direction from unit to target sets only the angle of the picture; the fireball flies
    // from this object's position to enemyPosition.
    const Engine::Vector3 direction = (targetPosition - unitPosition).Normalized();
    rotation = Battle::AimDegrees(direction);
    fireballExplosionRadius = Core::NumericConstants::FireballExplosionRadius;
    Battle::BattleSounds::Play(Core::Enums::Sound::FireballShot, FireballVolume);
    const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance();
    if (prefabs == nullptr || !prefabs->catapultVolleyPrefab) {
        Engine::Log::Error("No fireball template is set; the catapult volley is not thrown.");
        return;
    }
    Engine::GameObject& fireball = Engine::Instantiate(*prefabs->catapultVolleyPrefab, GetTransform().Position(), rotation);
    if (auto* grenade = fireball.GetComponent<Grenade>()) {
        // The last two arguments say that no hero threw it and that it is a fireball, so it burns
        // what it hits and does not spin.
        grenade->Initialize(enemyPosition, isPlayerVolley, damage, fireballExplosionRadius, false, true);
    } else {
        Engine::Log::Error("The fireball template has no Grenade; the fireball is dropped.");
        // Without a Grenade nothing here would move or remove the object.
        Engine::Destroy(&fireball);
    }
}

}
