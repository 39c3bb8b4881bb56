/*
 * Holds the grenade's tuning figures, its launch data and the state that flight and blast share.
 * Initialize comes first, since Explode works with the damage, radius and side it stores.
 */
#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/managers/ManagedUnit.h"

#include <optional>
#include <vector>

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}

namespace Managers {
class OrvexCastManager;
}

namespace Projectiles {

// A lobbed missile (grenade, boulder or fireball): it flies straight to a target point, swelling and
// shrinking on the way, and explodes at the end, hurting every unit of the other side in its radius.
class Grenade : public Engine::Component {
public:
    // The time cap is met at 3.75 * 1.75 = 6.5625 units; a farther target is reached in the same
    // time, at a higher speed.
    static constexpr float GrenadeFlightSpeed = 3.75f;
    static constexpr float MaxGrenadeFlightTime = 1.75f;
    // From this distance on the swelling is at its fullest.
    static constexpr float GrenadeScaleDistance = 9.0f;
    static constexpr float MinGrenadeScaleMultiplier = 1.1f;
    // A target nearer than this at launch counts as already reached.
    static constexpr float GrenadeArrivalTolerance = 0.1f;

    // The contact reach at launch and the size given to the registry; the blast uses
    // explosionRadius instead.
    float radius = 0.3f;
    float maxScaleMultiplier = 1.5f;
    Engine::Vector3 targetPosition;
    float damage = 0.0f;
    float explosionRadius = 0.0f;
    bool isPlayerGrenade = false;
    float calculatedLifetime = 0.0f;
    float calculatedScaleMultiplier = 0.0f;
    bool hasExploded = false;
    // Both burn figures are filled in during a fireball's blast, not at launch.
    float burnDamage = 0.0f;
    float burnDuration = 0.0f;
    Engine::Color targetColor;
    Engine::Handle<Engine::ParticleSystem> explosionEffect;
    Engine::Handle<Engine::ParticleSystem> groundFire;
    Engine::Handle<Engine::ParticleSystem> flameTrail;

    void Initialize(Engine::Vector3 target, bool isPlayer, float damageAmount, float radiusOfExplosion, bool isHero,
                    bool isFireball);
    void Explode();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool EnemyWithin(float reach);
    Engine::Routine FlightRoutine();
    Engine::Routine DestroyRoutine(float delay);
    void PlayExplosionEffects();

    bool _isHero = false;
    bool _isFireball = false;
    Engine::Vector3 _originalScale{1.0f, 1.0f, 1.0f};
    // Found in OnEnable; null when the object has no sprite, and then colour and hiding are
    // skipped.
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    std::optional<Engine::Sequence> _moveSequence;
    Engine::Handle<Managers::OrvexCastManager> _orvexCastManager;
    // Refilled by each radius search, first for contact and later for the blast.
    std::vector<Managers::ManagedUnit> _nearby;
};

}
