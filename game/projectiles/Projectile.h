#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/managers/ManagedUnit.h"

#include <optional>
#include <vector>

namespace Engine {
class Physics2D;
}

namespace Characters {
class Unit;
}

namespace Managers {
class OrvexCastManager;
class UnitManager;
}

namespace Projectiles {

// A straight-flying arrow: it flies to a target point and hurts the first unit of the other side it
// meets, by its ray each frame or by a proximity test every so often, then vanishes.
class Projectile : public Engine::Component {
public:
    static constexpr float MaxScaleMultiplier = 1.5f;

    float maxSpeed = 10.0f;
    float damage = 5.0f;
    float minLifetime = 0.5f;
    float maxLifetime = 2.0f;
    float lifetimeDistanceMultiplier = 0.1f;
    float radius = 0.25f;

    void Initialize(Engine::Vector3 direction, bool isPlayerProjectile, float damageAmount, Engine::Vector3 targetPosition,
                    bool isHero);

    [[nodiscard]] Engine::Vector3 Direction() const { return _direction; }
    [[nodiscard]] bool IsPlayerProjectile() const { return _isPlayerProjectile; }
    [[nodiscard]] float CalculatedLifetime() const { return _calculatedLifetime; }

protected:
    virtual void OnHitUnit(Characters::Unit& hitUnit);
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool ProximityHit();

    Engine::Vector3 _direction;
    bool _isPlayerProjectile = false;
    float _distanceTraveled = 0.0f;
    float _calculatedLifetime = 0.0f;
    bool _isHero = false;
    Engine::Vector3 _originalScale{1.0f, 1.0f, 1.0f};
    std::optional<Engine::Sequence> _scaleSequence;
    bool _launched = false;
    Engine::Physics2D* _physics = nullptr;
    Engine::Handle<Managers::UnitManager> _unitManager;
    Engine::Handle<Managers::OrvexCastManager> _orvexCastManager;
    std::vector<Managers::ManagedUnit> _nearby;
};

}
