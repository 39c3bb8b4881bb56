/*
 * Moves an arrow in a straight line and looks for an enemy in two ways. Initialize fits speed and
 * lifetime to the distance, registers the arrow and books its removal. Each Update then casts a
 * ray over the stretch about to be flown, moves the arrow and, at intervals, asks the registry for
 * units nearby. Both searches end in OnHitUnit, which subclasses extend.
 */
#include "game/projectiles/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/battle/Aim.h"
#include "game/characters/Unit.h"
#include "game/managers/OrvexCastManager.h"
#include "game/managers/UnitManager.h"

#include <algorithm>
#include <cmath>

namespace Projectiles {
namespace {

// Extra life after the planned arrival; the arrow keeps flying during it, slightly past the target
// point.
constexpr float DestroyGrace = 0.1f;
constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

}

void Projectile::Initialize(Engine::Vector3 direction, bool isPlayerProjectile, float damageAmount,
                            Engine::Vector3 targetPosition, bool isHero)
{
    Engine::Transform& transform = GetTransform();
    _direction = direction.Normalized();
    _isPlayerProjectile = isPlayerProjectile;
    damage = damageAmount;
    _isHero = isHero;
    _originalScale = transform.LocalScale();

    const float distance = Engine::Vector3::Distance(transform.Position(), targetPosition);
    // With the default fields, 12 units give 1.2 seconds and speed 10; 3 units give 0.3, raised to
    // 0.5, and speed 6; 30 units give 3, cut to 2, and speed 15.
    _calculatedLifetime = std::clamp(distance * lifetimeDistanceMultiplier, minLifetime, maxLifetime);
    maxSpeed = _calculatedLifetime > 0.0f ? distance / _calculatedLifetime : 0.0f;

    _unitManager = Managers::UnitManager::Instance();
    _orvexCastManager = Managers::OrvexCastManager::Instance();
    if (Managers::OrvexCastManager* registry = _orvexCastManager.Get()) {
        registry->RegisterUnit(transform, radius, true);
    }
    _physics = &Engine::Physics2D::Install(Engine::Runtime::Current());
    // An arrow that meets nobody is removed by this booking alone.
    Engine::Destroy(&Object(), _calculatedLifetime + DestroyGrace);

    const float half = _calculatedLifetime / 2.0f;
    _scaleSequence = Engine::Tweens::CreateSequence()
                         .Append(Engine::Tweens::Scale(transform, _originalScale * MaxScaleMultiplier, half))
                         .Append(Engine::Tweens::Scale(transform, _originalScale, half));
    _scaleSequence->SetTarget(Object());
    transform.SetRotation(Battle::AimDegrees(_direction));
    // Set last: Update uses _physics without a null test and relies on this flag to show that
    // Initialize has filled it.
    _launched = true;
}

void Projectile::Update()
{
    if (!_launched) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    const float step = maxSpeed * Engine::Time::DeltaTime();
    const float travel = (_direction * step).Magnitude();
    _distanceTraveled += travel;

    const Engine::Vector3 position = transform.Position();
    // Cast from the old position over this frame's travel, so a fast arrow cannot jump across a
    // collider between frames.
    if (const auto hit = _physics->Raycast(position.XY(), _direction.XY(), travel, AllLayers)) {
        const Managers::UnitManager* units = _unitManager.Get();
        Characters::Unit* unit = units != nullptr ? units->UnitOnCollider(hit->collider) : nullptr;
        // A hit on the arrow's own side, or on a collider with no unit, does not stop it.
        if (unit != nullptr && unit->isPlayerUnit != _isPlayerProjectile) {
            OnHitUnit(*unit);
            return;
        }
    }
    transform.SetPosition(position + _direction * step);

    // With the default radius the registry is asked after every 0.5 units or more of flight, not
    // each frame; any surplus is dropped by the reset.
    if (_distanceTraveled >= 2.0f * radius) {
        _distanceTraveled = 0.0f;
        if (ProximityHit()) {
            Engine::Destroy(&Object());
        }
    }
}

bool Projectile::ProximityHit()
{
    Managers::OrvexCastManager* registry = _orvexCastManager.Get();
    if (registry == nullptr) {
        return false;
    }
    registry->GetUnitsInRadius(GetTransform().Position(), 2.0f * radius, _nearby);
    // Takes the first enemy in the list, which need not be the nearest, and hurts no other.
    for (const Managers::ManagedUnit& entry : _nearby) {
        if (entry.unit != nullptr && entry.unit->isPlayerUnit != _isPlayerProjectile) {
            OnHitUnit(*entry.unit);
            return true;
        }
    }
    return false;
}

void Projectile::OnHitUnit(Characters::Unit& hitUnit)
{
    if (Managers::UnitManager* units = _unitManager.Get()) {
        units->TakeDamage(hitUnit, damage, Characters::Unit::UnitType::Archer, _isHero, 0.0f);
    }
    // After a ray hit this is the only request for removal, so an override has to call this method
    // or remove the arrow itself.
    Engine::Destroy(&Object());
}

void Projectile::OnDestroy()
{
    // Undoes the registration and stops the size tween, whether the arrow hit something or ran out
    // of time.
    if (Managers::OrvexCastManager* registry = _orvexCastManager.Get()) {
        registry->UnregisterUnit(GetTransform());
    }
    if (_scaleSequence) {
        _scaleSequence->Kill();
    }
}

}
