/*
 * Spawns a grenade from the template, arms it and records it, and returns the outcome so that each
 * caller decides whether a failure is worth a log line. Both steps that can fail come before the
 * fuse sound and the registration, so a failed launch leaves neither behind.
 */
#include "game/characters/GrenadeThrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/core/Enums.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/OrvexCastManager.h"
#include "game/managers/SoundManager.h"
#include "game/projectiles/Grenade.h"

namespace Characters {
namespace {

constexpr float FuseVolume = 0.7f;

}

GrenadeThrow::Result GrenadeThrow::Launch(Engine::Vector3 from, Engine::Vector3 target, bool isPlayer, float damage,
                                          float explosionRadius, Managers::OrvexCastManager* registry)
{
    const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance();
    if (prefabs == nullptr || !prefabs->grenadePrefab) {
        return Result::NoTemplate;
    }
    Engine::GameObject& object = Engine::Instantiate(*prefabs->grenadePrefab, from);
    auto* grenade = object.GetComponent<Projectiles::Grenade>();
    if (grenade == nullptr) {
        Engine::Destroy(&object);
        return Result::NoGrenade;
    }
    if (Managers::SoundManager* sounds = Managers::SoundManager::Instance()) {
        sounds->PlaySound(Core::Enums::Sound::GrenadeFuse, FuseVolume, true);
    }
    grenade->Initialize(target, isPlayer, damage, explosionRadius, true, false);
    // Without a registry only the record is skipped; the grenade is still armed and the result is
    // still Launched.
    if (registry != nullptr) {
        registry->RegisterUnit(object.GetTransform(), explosionRadius, true);
    }
    return Result::Launched;
}

}
