/*
 * Brings a fighter into the battle and takes it out again. Start runs a routine that waits for the
 * save to load, and Initialize then settles type, statistics and components before it announces
 * the unit to the spatial registry, the unit manager and the collider. OnDestroy withdraws it from
 * all three. Targets are kept as a pointer with a registry id, and the id decides whether the
 * pointer may still be used.
 */
#include "game/characters/Unit.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Hero.h"
#include "game/characters/Pawn.h"
#include "game/core/NumericConstants.h"
#include "game/managers/OrvexCastManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UnitManager.h"
#include "game/managers/UpgradeManager.h"

namespace Characters {
namespace {

struct PlayerTypeProperties {
    const char* unitTypeId;
    std::int64_t goldWorth;
    float radius;
};

// A missing save manager counts as not loaded, so StartStep goes on waiting.
bool IsGameLoaded()
{
    const Managers::SaveManager* save = Managers::SaveManager::Instance();
    return save != nullptr && save->isGameLoaded;
}

}

// The pointer is not dereferenced here; once the target's id has left the registry, callers get
// null instead, so they must ask again each time rather than keep the result.
Unit* Unit::TargetUnit() const
{
    const Managers::OrvexCastManager* registry = _orvexCastManager.Get();
    return _targetUnit != nullptr && registry != nullptr && registry->IsRegistered(_targetId) ? _targetUnit : nullptr;
}

bool Unit::IsRegistered() const
{
    const Managers::OrvexCastManager* registry = _orvexCastManager.Get();
    return registry != nullptr && registry->IsRegistered(_registryId);
}

void Unit::Start() { StartRoutine(StartStep()); }

Engine::Routine Unit::StartStep()
{
    // At least one frame, then once a frame: the level creators' writes at spawn come first. The routine
    // belongs to this unit, so a unit destroyed meanwhile never registers.
    do {
        co_await Engine::NextFrame();
    } while (!IsGameLoaded());
    Initialize();
}

void Unit::Initialize()
{
    Managers::UnitManager* units = Managers::UnitManager::Instance();
    Managers::OrvexCastManager* registry = Managers::OrvexCastManager::Instance();
    // Both are checked before either is stored, so a unit that stops here has joined nothing.
    if (units == nullptr || registry == nullptr) {
        Engine::Log::Error("Unit " + Object().Name() + " finds no battle or no spatial registry; it does not fight.");
        return;
    }
    _unitManager = units;
    _orvexCastManager = registry;
    // The type comes first, because ApplyStatistics looks up upgrades by the type id and the
    // registration below uses the radius. Current health must wait until the maximum is final.
    if (isPlayerUnit) {
        ApplyPlayerTypeProperties();
    }
    ApplyStatistics();
    currentHealth = maxHealth;

    _transform = &GetTransform();
    _spriteRenderer = Object().GetComponentInChildren<Engine::SpriteRenderer>(true);
    _collider = GetComponent<Engine::CircleCollider>();
    _pawn = GetComponent<Pawn>();
    _hero = GetComponent<Hero>();

    // The id is stored before the unit manager hears of the unit, so IsRegistered can already
    // answer while those calls run.
    _registryId = registry->RegisterUnit(*_transform, _unitRadius, false, this);
    if (isPlayerUnit) {
        units->RegisterPlayerUnit(*this);
        if (isHero && _hero != nullptr) {
            units->RegisterHero(*_hero);
        }
    } else {
        units->RegisterEnemyUnit(*this);
    }
    units->RegisterUnit(*this);
    if (_collider != nullptr) {
        _collider->Attached = this;
    }
}

// Sets the upgrade id, gold worth and radius of a player's unit from its type. None and unknown
// types leave all three as they were.
void Unit::ApplyPlayerTypeProperties()
{
    PlayerTypeProperties properties{};
    switch (unitType) {
    case UnitType::Pawn: properties = {"pawn", Core::NumericConstants::PawnGoldWorth, DefaultUnitRadius}; break;
    case UnitType::Archer: properties = {"archer", Core::NumericConstants::ArcherGoldWorth, DefaultUnitRadius}; break;
    case UnitType::Warrior: properties = {"warrior", Core::NumericConstants::WarriorGoldWorth, DefaultUnitRadius}; break;
    case UnitType::Catapult: properties = {"catapult", Core::NumericConstants::CatapultGoldWorth, DefaultUnitRadius}; break;
    // The boss shares the hero's upgrade id but has its own gold worth and a wider radius, 0.5
    // against 0.3.
    case UnitType::Boss: properties = {"hero", Core::NumericConstants::BossGoldWorth, 0.5f}; break;
    case UnitType::Hero: properties = {"hero", 0, 0.3f}; break;
    case UnitType::None: return;
    default:
        Engine::Log::Warning("Unknown unit type: " + std::to_string(static_cast<int>(unitType)));
        return;
    }
    _unitTypeId = properties.unitTypeId;
    unitGoldWorth = properties.goldWorth;
    _unitRadius = properties.radius;
}

// The choice here goes by faction, while Initialize goes by isPlayerUnit, so the two must be set
// to agree. Enemies other than the boss, and player units without an upgrade manager, keep the
// numbers they already have.
void Unit::ApplyStatistics()
{
    if (faction == UnitFaction::Player) {
        Managers::UpgradeManager* upgrades = Managers::UpgradeManager::Instance();
        if (upgrades == nullptr) {
            return;
        }
        maxHealth = upgrades->GetUpgrades(_unitTypeId, "hp");
        attack = upgrades->GetUpgrades(_unitTypeId, "damage");
        attackCooldown = upgrades->GetUpgrades(_unitTypeId, "attack_rate");
    } else if (unitType == UnitType::Boss) {
        attackCooldown = Core::NumericConstants::BossBaseAttackSpeedPerSec;
        attack = Core::NumericConstants::BossBaseAttack;
        maxHealth = Core::NumericConstants::BossBaseHealth;
    }
}

void Unit::OnDestroy()
{
    // The managers are reached through handles, so one that is already gone is skipped.
    if (Managers::UnitManager* units = _unitManager.Get()) {
        units->UnregisterUnit(*this);
        if (isPlayerUnit) {
            units->UnregisterPlayerUnit(*this);
        } else {
            units->UnregisterEnemyUnit(*this);
        }
    }
    // Cleared only while it still names this unit, so that another owner's entry is not wiped.
    if (_collider != nullptr && _collider->Attached == this) {
        _collider->Attached = nullptr;
    }
    if (Managers::OrvexCastManager* registry = _orvexCastManager.Get()) {
        registry->UnregisterUnit(GetTransform());
    }
}

}
