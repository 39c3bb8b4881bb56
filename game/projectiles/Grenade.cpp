/*
 * Flies a lobbed missile by tweens and ends it in a single blast. Initialize registers the
 * transform, derives flight time and size from the distance and starts the tweens; then it either
 * explodes at once or leaves that to FlightRoutine when the time is up. Explode hurts the other
 * side, plays the effects for the missile's kind and starts DestroyRoutine, which keeps the object
 * alive while they show. OnEnable has to run before Initialize, or the colour tweens are left out.
 */
#include "game/projectiles/Grenade.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleSounds.h"
#include "game/characters/Unit.h"
#include "game/core/Enums.h"
#include "game/core/NumericConstants.h"
#include "game/managers/GameManager.h"
#include "game/managers/OrvexCastManager.h"
#include "game/managers/UnitManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/projectiles/BurningEffect.h"
#include "game/systems/GrenadeSkillSystem.h"
#include "game/tutorial/TutorialManager.h"

#include <algorithm>

namespace Projectiles {
namespace {

using Sound = Core::Enums::Sound;

// Seconds between the blast and the removal of the object; a fireball gets longer because its
// ground fire burns on after the hit.
constexpr float DestroyDelay = 0.4f;
constexpr float FireballDestroyDelay = 3.0f;
// The part of the flight spent growing; the rest is spent shrinking back.
constexpr float SwellShare = 0.75f;

void PlayIfSet(const Engine::Handle<Engine::ParticleSystem>& effect)
{
    if (Engine::ParticleSystem* particles = effect.Get()) {
        particles->Play();
    }
}

}

void Grenade::OnEnable()
{
    // The light grey the sprite fades to while it shrinks, after turning white on the way up.
    targetColor = {220.0f / 255.0f, 220.0f / 255.0f, 220.0f / 255.0f, 1.0f};
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void Grenade::Initialize(Engine::Vector3 target, bool isPlayer, float damageAmount, float radiusOfExplosion, bool isHero,
                         bool isFireball)
{
    Engine::Transform& transform = GetTransform();
    targetPosition = target;
    damage = damageAmount;
    explosionRadius = radiusOfExplosion;
    isPlayerGrenade = isPlayer;
    _isHero = isHero;
    _isFireball = isFireball;
    _orvexCastManager = Managers::OrvexCastManager::Instance();
    if (Managers::OrvexCastManager* registry = _orvexCastManager.Get()) {
        // Paired with UnregisterUnit in OnDestroy. The registry is kept in a handle so that both
        // calls go to the same one.
        registry->RegisterUnit(transform, radius, true);
    }
    // Taken before any tween runs, as both size tweens are reckoned from it.
    _originalScale = transform.LocalScale();

    const float distance = Engine::Vector3::Distance(transform.Position(), target);
    // A target 3 units away is reached in 3 / 3.75 = 0.8 seconds; one 9 units away would take 2.4,
    // so it is cut to 1.75.
    calculatedLifetime = std::min(distance / GrenadeFlightSpeed, MaxGrenadeFlightTime);
    // Grows with distance from 1.1 up to maxScaleMultiplier: with the default 1.5, a throw of 4.5
    // units gives 0.5 * 0.4 + 1.1 = 1.3, and 9 units or more give 1.5.
    calculatedScaleMultiplier = std::min(distance / GrenadeScaleDistance, 1.0f) * (maxScaleMultiplier - MinGrenadeScaleMultiplier) +
                                MinGrenadeScaleMultiplier;

    // A flight of 0.8 seconds grows for 0.6 and shrinks for 0.2, so both parts end exactly with
    // the move.
    const float swell = calculatedLifetime * SwellShare;
    const float settle = calculatedLifetime - swell;
    _moveSequence = Engine::Tweens::CreateSequence();
    _moveSequence->Insert(0.0f, Engine::Tweens::Move(transform, target, calculatedLifetime).SetEase(Engine::Ease::Linear));
    _moveSequence->Insert(0.0f, Engine::Tweens::Scale(transform, _originalScale * calculatedScaleMultiplier, swell));
    _moveSequence->Insert(swell, Engine::Tweens::Scale(transform, _originalScale, settle));
    if (_spriteRenderer != nullptr) {
        _moveSequence->Insert(0.0f, Engine::Tweens::ColorTo(*_spriteRenderer, Engine::Color::White(), swell));
        _moveSequence->Insert(swell, Engine::Tweens::ColorTo(*_spriteRenderer, targetColor, settle));
    }
    // Grenades and boulders make one full turn during the flight; a fireball keeps the angle it
    // was spawned with.
    if (!isFireball) {
        _moveSequence->Insert(0.0f, Engine::Tweens::Rotate(transform, transform.Rotation() + 360.0f, calculatedLifetime)
                                        .SetEase(Engine::Ease::Linear));
    }
    _moveSequence->SetTarget(Object());

    // Contact is tested only here, at launch. Once FlightRoutine has started, enemies passed on
    // the way do not set the missile off.
    if (EnemyWithin(radius) || Engine::Vector3::Distance(transform.Position(), target) < GrenadeArrivalTolerance) {
        Explode();
        return;
    }
    StartRoutine(FlightRoutine());
}

// Tells whether a unit of the other side is within reach; without a registry the answer is no.
bool Grenade::EnemyWithin(float reach)
{
    Managers::OrvexCastManager* registry = _orvexCastManager.Get();
    if (registry == nullptr) {
        return false;
    }
    registry->GetUnitsInRadius(GetTransform().Position(), reach, _nearby);
    return std::any_of(_nearby.begin(), _nearby.end(), [this](const Managers::ManagedUnit& entry) {
        // Registered entries may carry no unit, so the pointer is tested before the side is
        // compared.
        return entry.unit != nullptr && entry.unit->isPlayerUnit != isPlayerGrenade;
    });
}

Engine::Routine Grenade::FlightRoutine()
{
    co_await Engine::WaitForSeconds(calculatedLifetime);
    if (!hasExploded) {
        Explode();
    }
}

void Grenade::Explode()
{
    // Makes repeated calls harmless and keeps a missile that is already on its way out from
    // dealing damage.
    if (hasExploded || IsDestroyed() || Object().IsDestroyRequested()) {
        return;
    }
    // Set before any damage is dealt, so a call arriving during the blast finds it done.
    hasExploded = true;
    Managers::OrvexCastManager* registry = _orvexCastManager.Get();
    Managers::UnitManager* units = Managers::UnitManager::Instance();
    if (registry != nullptr && units != nullptr) {
        registry->GetUnitsInRadius(GetTransform().Position(), explosionRadius, _nearby);
        const auto attacker = _isHero ? Characters::Unit::UnitType::Hero : Characters::Unit::UnitType::Catapult;
        for (const Managers::ManagedUnit& entry : _nearby) {
            // The thrower's own side is spared by the blast.
            if (entry.unit == nullptr || entry.unit->isPlayerUnit == isPlayerGrenade) {
                continue;
            }
            if (_isFireball) {
                // Only a fireball burns its victims, on top of the direct damage below. Without
                // the upgrade manager burnDamage keeps its earlier value, 0 by default.
                if (Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance()) {
                    burnDamage = upgrades->GetUpgrades("catapultVolley", "damage");
                }
                burnDuration = Core::NumericConstants::CatapultVolleyBurnDuration;
                entry.unit->Object().AddComponent<BurningEffect>().Initialize(burnDamage, burnDuration);
            }
            units->TakeDamage(*entry.unit, damage, attacker, false, 0.0f);
        }
    }
    Managers::GameManager::DoVibrateMedium();
    // Effects and removal follow even when a manager is absent and nobody could be hurt.
    PlayExplosionEffects();
    StartRoutine(DestroyRoutine(_isFireball ? FireballDestroyDelay : DestroyDelay));
}

void Grenade::PlayExplosionEffects()
{
    // The hero flag is tested first, so it decides when both flags are set. The last branch is the
    // catapult's boulder, whose sprite stays visible until the object goes.
    if (_isHero) {
        PlayIfSet(explosionEffect);
        Battle::BattleSounds::Play(Sound::GrenadeExplosion, 0.4f);
        if (_spriteRenderer != nullptr) {
            _spriteRenderer->SetEnabled(false);
        }
        Battle::BattleSounds::Stop(Sound::GrenadeFuse);
        const Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
        Systems::GrenadeSkillSystem* skill = Systems::GrenadeSkillSystem::Instance();
        // The skill system is told of the blast only while a tutorial is active.
        if (tutorial != nullptr && tutorial->tutorialActive && skill != nullptr) {
            skill->InvokeGrenadeExplosion();
        }
    } else if (_isFireball) {
        PlayIfSet(explosionEffect);
        PlayIfSet(groundFire);
        if (_spriteRenderer != nullptr) {
            _spriteRenderer->SetEnabled(false);
        }
        if (Engine::ParticleSystem* trail = flameTrail.Get()) {
            trail->Object().SetActive(false);
        }
        Battle::BattleSounds::Play(Sound::FireballHit, 0.4f);
        Battle::BattleSounds::Play(Sound::RunningFire, 0.2f);
    } else {
        PlayIfSet(explosionEffect);
        Battle::BattleSounds::Play(Sound::CatapultHit, 0.7f);
    }
}

Engine::Routine Grenade::DestroyRoutine(float delay)
{
    co_await Engine::WaitForSeconds(delay);
    Battle::BattleSounds::Stop(Sound::RunningFire);
    Engine::Destroy(&Object());
}

void Grenade::OnDestroy()
{
    // Reached on any way out, including removal in mid-flight, when no explosion has happened.
    if (Managers::OrvexCastManager* registry = _orvexCastManager.Get()) {
        registry->UnregisterUnit(GetTransform());
    }
    if (_moveSequence) {
        _moveSequence->Kill();
    }
}

}
