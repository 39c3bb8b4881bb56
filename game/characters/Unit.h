#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/managers/RegistryId.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class CircleCollider;
class ParticleSystem;
class SpriteRenderer;
}

namespace Managers {
class OrvexCastManager;
class UnitList;
class UnitManager;
}

namespace Characters {

class HpBar;
class Hero;
class Pawn;

// A fighter of either side. Its start step takes its statistics once the saved game is loaded and
// registers it with the battle and the spatial registry; destruction takes it out of both.
class Unit : public Engine::Component {
public:
    enum class UnitType { Pawn = 0, Archer = 1, Warrior = 2, Catapult = 3, Boss = 4, Hero = 5, None = 6 };
    enum class UnitFaction { Player = 0, Enemy = 1 };

    static constexpr std::array<UnitType, 7> AllUnitTypes{UnitType::Pawn, UnitType::Archer, UnitType::Warrior,
                                                          UnitType::Catapult, UnitType::Boss, UnitType::Hero,
                                                          UnitType::None};
    static constexpr float DefaultUnitRadius = 0.17f;

    [[nodiscard]] static constexpr std::string_view ToString(UnitType type)
    {
        constexpr std::array<std::string_view, 7> names{"Pawn", "Archer", "Warrior", "Catapult", "Boss", "Hero", "None"};
        return names[static_cast<std::size_t>(type)];
    }

    float attack = 2.0f;
    float maxHealth = 30.0f;
    float speed = 3.0f;
    float attackRange = 1.0f;
    float attackCooldown = 1.0f;
    int unitWeight = 1;
    std::int64_t unitGoldWorth = 0;

    bool isPlayerUnit = false;
    bool isRanged = false;
    bool isHero = false;
    UnitType unitType = UnitType::Pawn;
    UnitFaction faction = UnitFaction::Player;
    Engine::Handle<Engine::ParticleSystem> burnParticleSystem;
    float flashDuration = 0.1f;

    float currentHealth = 0.0f;
    bool isUnitDead = false;
    bool canAttack = true;
    Engine::Handle<HpBar> hpBar;
    Engine::Vector2 moveDirection;

    // The unit it attacks, or null when it has none or that unit is gone.
    [[nodiscard]] Unit* TargetUnit() const;
    [[nodiscard]] float UnitRadius() const { return _unitRadius; }
    void SetUnitRadius(float radius) { _unitRadius = radius; }
    [[nodiscard]] const std::string& UnitTypeId() const { return _unitTypeId; }
    // True from the start step's registration until the unit leaves the spatial registry.
    [[nodiscard]] bool IsRegistered() const;
    [[nodiscard]] Managers::RegistryId RegistryEntry() const { return _registryId; }
    [[nodiscard]] Engine::CircleCollider* Collider() const { return _collider; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class Managers::UnitList;
    friend class Managers::UnitManager;

    enum ListSlot { UnitsSlot = 0, SideSlot = 1, TypeSlot = 2, ListSlotCount = 3 };

    Engine::Routine StartStep();
    void Initialize();
    void ApplyPlayerTypeProperties();
    void ApplyStatistics();

    float _unitRadius = DefaultUnitRadius;
    std::string _unitTypeId;
    Engine::Handle<Managers::UnitManager> _unitManager;
    Engine::Handle<Managers::OrvexCastManager> _orvexCastManager;

    // Cached at the start step, so that the battle never looks components up per frame.
    Engine::Transform* _transform = nullptr;
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    Engine::CircleCollider* _collider = nullptr;
    Pawn* _pawn = nullptr;
    Hero* _hero = nullptr;
    Managers::RegistryId _registryId;
    std::array<std::int32_t, ListSlotCount> _listIndex{-1, -1, -1};

    Unit* _targetUnit = nullptr;
    Managers::RegistryId _targetId;
    float _facingDegrees = 0.0f;
    bool _facingKnown = false;
    // Overlapping damage flashes restore the colour from before the first of them.
    int _flashCount = 0;
    bool _hpBarMissing = false;
    Engine::Color _preFlashColor;
};

}
