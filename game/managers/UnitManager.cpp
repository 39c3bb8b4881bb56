/*
 * Runs the fight: Update closes list holes and, in a battle state, lets each listed unit pick an
 * opponent, turn, then attack or walk. Targets come from two grids that mirror the side lists
 * place by place, so changing a side list marks the grids stale until they are rebuilt. Damage
 * only queues a dead unit; RemoveDeadUnits takes it out after the step, and that removal checks
 * whether a side is empty and starts the routine that ends the battle. Cooldowns, hit flashes and
 * burn effects end through timers resumed in the Routines phase.
 */
#include "game/managers/UnitManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Aim.h"
#include "game/battle/BattleSounds.h"
#include "game/characters/Hero.h"
#include "game/characters/HpBar.h"
#include "game/characters/Pawn.h"
#include "game/core/Enums.h"
#include "game/core/NumericConstants.h"
#include "game/core/Utils.h"
#include "game/core/references/ObjectReferences.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/EnergyManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/OrvexCastManager.h"
#include "game/managers/SkillManager.h"
#include "game/projectiles/Grenade.h"
#include "game/projectiles/Projectile.h"
#include "game/systems/BossLevelCreatorSystem.h"
#include "game/systems/CoinAnimSystem.h"
#include "game/systems/LevelCreatorSystem.h"
#include "game/tutorial/TutorialManager.h"

#include <cmath>
#include <stdexcept>

namespace Managers {
namespace {

using Characters::Unit;
using UnitType = Unit::UnitType;
using Sound = Core::Enums::Sound;

// A direction this short counts as none, so no offset is divided by a length near zero.
constexpr float DirectionEpsilon = 0.00001f;
constexpr float BoulderExplosionRadius = 0.6f;

bool IsFinite(Engine::Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// A fighter's effects wait inactive until first used, so that a crowd at rest draws and updates none of them.
void PlayEffect(Engine::ParticleSystem& effect)
{
    if (!effect.Object().ActiveSelf()) {
        effect.Object().SetActive(true);
    }
    effect.Play();
}

// The pair is ordered: a catapult's hit on an archer is scaled, an archer's hit on a catapult is
// not. Pairs not listed keep a factor of 1.
float DamageFactor(UnitType attacker, UnitType target)
{
    if (attacker == UnitType::Catapult && target == UnitType::Archer) {
        return Core::NumericConstants::CatapultToArcherDamageMultiplier;
    }
    if (attacker == UnitType::Catapult && target == UnitType::Pawn) {
        return Core::NumericConstants::CatapultToPawnDamageMultiplier;
    }
    if (attacker == UnitType::Archer && target == UnitType::Pawn) {
        return Core::NumericConstants::ArcherToPawnDamageMultiplier;
    }
    return 1.0f;
}

// Only pawns and archers have a hit sound here. A value outside the enum throws, and as TakeDamage
// calls this before it changes the unit, health is then untouched.
void PlayHitCue(UnitType attacker)
{
    switch (attacker) {
    case UnitType::Pawn: Battle::BattleSounds::Play(Sound::SwordHit, 0.5f); return;
    case UnitType::Archer: Battle::BattleSounds::Play(Sound::ArrowHit, 0.7f); return;
    case UnitType::Warrior:
    case UnitType::Catapult:
    case UnitType::Boss:
    case UnitType::Hero:
    case UnitType::None: return;
    }
    throw std::out_of_range("attacker");
}

}

void UnitManager::Awake()
{
    // The handler captures this, so OnDestroy must remove it before the manager goes away.
    _routinesHandler = Engine::Runtime::Current().AddPhaseHandler(Engine::FramePhase::Routines, [this] { ResumeTimers(); });
}

void UnitManager::OnDestroy()
{
    // During shutdown the runtime may be gone already, and asking for the current one is skipped
    // then.
    if (Engine::Runtime::HasCurrent()) {
        Engine::Runtime::Current().RemovePhaseHandler(_routinesHandler);
    }
    Singleton::OnDestroy();
}

bool UnitManager::IsBattleInProgress()
{
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        // Without a GameManager no battle counts as running, and Update stops after compacting the
        // lists.
        return false;
    }
    const auto state = game->CurrentState();
    return state == GameManager::GameState::Battle || state == GameManager::GameState::BossBattle;
}

void UnitManager::TryThrowFire()
{
    if (SkillManager* skills = SkillManager::Instance()) {
        skills->TryThrowFire(_archerUnits);
    }
}

void UnitManager::RegisterPlayerUnit(Unit& unit)
{
    // UnregisterPlayerUnit chooses the extra list by the same field, so unitType must not change
    // while the unit is registered. These lists only make a unit a target or feed the skills; it
    // acts only if RegisterUnit adds it to _units as well.
    if (unit.unitType == UnitType::Catapult) {
        CatapultUnits.Add(unit);
    } else if (unit.unitType == UnitType::Archer) {
        _archerUnits.Add(unit);
    }
    playerUnits.Add(unit);
    // Adding a unit shifts what the places mean, and a grid place must name the same unit as the
    // list place.
    _gridsValid = false;
    InitializeHpBar(unit);
}

void UnitManager::RegisterEnemyUnit(Unit& unit)
{
    EnemyUnits.Add(unit);
    _gridsValid = false;
    InitializeHpBar(unit);
}

void UnitManager::RegisterUnit(Unit& unit)
{
    _units.Add(unit);
    InitializeHpBar(unit);
}

void UnitManager::RegisterHero(Characters::Hero& heroComponent) { hero = &heroComponent; }

void UnitManager::InitializeHpBar(Unit& unit)
{
    if (!unit.hpBar) {
        auto* bar = unit.Object().GetComponentInChildren<Characters::HpBar>();
        if (bar == nullptr) {
            // Both the side registration and RegisterUnit come through here, so the flag keeps the
            // error to one line per unit.
            if (!unit._hpBarMissing) {
                unit._hpBarMissing = true;
                Engine::Log::Error("Unit " + unit.Object().Name() + " has no health bar; it fights without one.");
            }
            return;
        }
        if (!unit.isHero) {
            bar->GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
        }
        unit.hpBar = bar;
    }
    unit.hpBar->UpdateHealthBar(unit.currentHealth, unit.maxHealth);
}

// The grids cover only the two side lists, so leaving _units does not make them stale.
void UnitManager::UnregisterUnit(Unit& unit) { _units.Remove(unit); }

void UnitManager::UnregisterEnemyUnit(Unit& unit)
{
    if (EnemyUnits.Remove(unit)) {
        _gridsValid = false;
    }
}

void UnitManager::UnregisterPlayerUnit(Unit& unit)
{
    if (unit.unitType == UnitType::Catapult) {
        CatapultUnits.Remove(unit);
    } else if (unit.unitType == UnitType::Archer) {
        _archerUnits.Remove(unit);
    }
    if (playerUnits.Remove(unit)) {
        _gridsValid = false;
    }
    // Runs after the removals, because the buttons depend on whether the archer and catapult lists
    // are now empty.
    CheckSkillAvailability();
}

Unit* UnitManager::UnitOnCollider(const Engine::CircleCollider* collider) const
{
    return collider != nullptr && collider->Attached != nullptr ? Engine::ComponentAs<Unit>(*collider->Attached) : nullptr;
}

void UnitManager::CheckSkillAvailability()
{
    Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (objects == nullptr) {
        return;
    }
    Engine::GameObject* area = objects->skillAreaContainer.Get();
    // Buttons are refreshed only while the skill area is itself active; in a closed area they keep
    // their last state until a later call.
    if (area == nullptr || !area->ActiveSelf()) {
        return;
    }
    if (Engine::GameObject* grenade = objects->grenadeButtonContainer.Get()) {
        grenade->SetActive(!isHeroDead);
    }
    if (Engine::GameObject* fireVolley = objects->fireVolleyButtonContainer.Get()) {
        fireVolley->SetActive(!_archerUnits.Empty());
    }
    if (Engine::GameObject* fem = objects->femButtonContainer.Get()) {
        fem->SetActive(!CatapultUnits.Empty());
    }
}

// StepBattle keeps the registry in _registry for its duration; calls made outside the step fall
// back to the singleton.
OrvexCastManager* UnitManager::Registry() const
{
    return _registry != nullptr ? _registry : OrvexCastManager::Instance();
}

// For a registered unit the registry's position wins over the transform, so code that moves a unit
// must update both, as MoveUnit does.
Engine::Vector3 UnitManager::PositionOf(const Unit& unit) const
{
    const OrvexCastManager* registry = Registry();
    return registry != nullptr && registry->IsRegistered(unit._registryId) ? registry->PositionOf(unit._registryId)
                                                                          : unit.GetTransform().Position();
}

// The id is checked before the raw pointer is handed out, so a target that has left the registry
// reads as null. Without a registry every target reads as null.
Unit* UnitManager::TargetOf(const Unit& unit) const
{
    const OrvexCastManager* registry = Registry();
    return unit._targetUnit != nullptr && registry != nullptr && registry->IsRegistered(unit._targetId) ? unit._targetUnit
                                                                                                      : nullptr;
}

void UnitManager::CompactLists()
{
    _units.Compact();
    EnemyUnits.Compact();
    playerUnits.Compact();
    _archerUnits.Compact();
    CatapultUnits.Compact();
}

void UnitManager::Update()
{
    CompactLists();
    // Compacting renumbers places, so grids from the last frame no longer match the lists.
    _gridsValid = false;
    if (!IsBattleInProgress()) {
        // Clearing the flag makes the next battle run BeginBattle again and take fresh camera
        // bounds.
        _inBattle = false;
        return;
    }
    if (!_inBattle) {
        BeginBattle();
    }
    StepBattle();
    // Deaths wait until every unit has had its turn, so the lists and grid places stay put during
    // the step. A unit brought to zero health earlier in the step still takes its turn.
    RemoveDeadUnits();
}

void UnitManager::BeginBattle()
{
    _inBattle = true;
    // Taken now rather than at start-up: the window may have had no area then.
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    const Engine::Camera* camera = objects != nullptr ? objects->mainCamera.Get() : nullptr;
    if (camera != nullptr) {
        _mainCameraBounds = Core::Utils::GetCameraBounds(*camera);
    } else {
        Engine::Log::Warning("UnitManager: no main camera; units are not kept within the view.");
        // An infinite half-width gives limits of minus and plus infinity, so the clamp in x
        // changes nothing.
        _mainCameraBounds = {{}, {std::numeric_limits<float>::infinity(), 0.0f, 0.0f}};
    }
}

void UnitManager::StepBattle()
{
    _registry = OrvexCastManager::Instance();
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    _minX = _mainCameraBounds.center.x - _mainCameraBounds.extents.x + BoundaryBuffer;
    _maxX = _mainCameraBounds.center.x + _mainCameraBounds.extents.x - BoundaryBuffer;
    // std::clamp requires its low bound not to exceed the high one. A half-width of 1 with a
    // buffer of 2 around centre 0 would give 1 and -1, so clamping is switched off for such a
    // narrow view.
    _clampX = _minX <= _maxX;
    const Engine::GameObject* top = objects != nullptr ? objects->leftTopLimit.Get() : nullptr;
    const Engine::GameObject* bottom = objects != nullptr ? objects->rightBottomLimit.Get() : nullptr;
    _clampY = false;
    if (top != nullptr && bottom != nullptr) {
        _minY = bottom->GetTransform().Position().y + YBoundaryBuffer;
        _maxY = top->GetTransform().Position().y - YBoundaryBuffer;
        _clampY = _minY <= _maxY;
    }
    // Must come before UpdateTargets and the unit loop, which search these grids.
    BuildTargetGrids();

    _timeSinceLastUpdate += Engine::Time::DeltaTime();
    if (_timeSinceLastUpdate >= UpdateInterval) {
        // The excess is dropped, not carried over: with an interval of 0.5 and frames of 0.2
        // seconds it fires at 0.6 and starts again from 0.
        _timeSinceLastUpdate = 0.0f;
        UpdateTargets();
    }
    // Goes from the newest unit to the oldest. The span is read once, so a unit appended during
    // the loop first acts in the next step.
    for (std::size_t place = _units.Span(); place-- > 0;) {
        if (Unit* unit = _units.At(place)) {
            UpdateUnit(*unit);
        }
    }
    _registry = nullptr;
}

void UnitManager::BuildTargetGrids()
{
    auto build = [this](const UnitList& list, Battle::TargetGrid& grid) {
        // The grid gets a place for each list place, holes included, so the number Nearest returns
        // can be passed straight to At. A list of A, hole, B makes three places with place 1
        // marked as a hole.
        grid.Reset(list.Span());
        for (std::size_t place = 0; place < list.Span(); ++place) {
            if (const Unit* unit = list.At(place)) {
                grid.Set(place, PositionOf(*unit));
            } else {
                grid.SetHole(place);
            }
        }
        grid.Build();
    };
    build(playerUnits, _playerGrid);
    build(EnemyUnits, _enemyGrid);
    _gridsValid = true;
}

void UnitManager::UpdateTargets()
{
    for (Unit* unit : _units) {
        Engage(*unit);
    }
}

// Replaces the target even if the present one is still in range, which Engage would keep.
void UnitManager::FindNearestTarget(Unit& unit) { SetNearestTarget(unit, PositionOf(unit)); }

void UnitManager::SetNearestTarget(Unit& unit, Engine::Vector3 position)
{
    // A registration or removal since the last build, or a call outside the step, can leave the
    // grids stale; they are rebuilt on demand.
    if (!_gridsValid) {
        BuildTargetGrids();
    }
    const UnitList& candidates = unit.isPlayerUnit ? EnemyUnits : playerUnits;
    const Battle::TargetGrid& grid = GridOf(!unit.isPlayerUnit);
    const std::size_t place = grid.Nearest(position);
    Unit* target = place != Battle::TargetGrid::NoTarget ? candidates.At(place) : nullptr;
    unit._targetUnit = target;
    // Pointer and id are set together, since TargetOf trusts the pointer only while this id is
    // registered.
    unit._targetId = target != nullptr ? target->_registryId : RegistryId{};
}

bool UnitManager::IsTargetInRange(const Unit& unit) const { return Measure(unit).inRange; }

UnitManager::Engagement UnitManager::Measure(const Unit& unit) const
{
    Engagement engagement;
    engagement.target = TargetOf(unit);
    engagement.position = PositionOf(unit);
    MeasureTarget(unit, engagement);
    return engagement;
}

void UnitManager::MeasureTarget(const Unit& unit, Engagement& engagement) const
{
    if (engagement.target == nullptr) {
        // Offset and target position are not measured without a target, so callers must test
        // target before using them.
        engagement.inRange = false;
        return;
    }
    engagement.targetPosition = PositionOf(*engagement.target);
    engagement.offset = engagement.targetPosition - engagement.position;
    // Range is planar: the height counts only for choosing the nearest.
    engagement.inRange = engagement.offset.XY().Magnitude() <= unit.attackRange;
}

// Keeps the present target while it is in range and otherwise takes the nearest one. The result
// may still be out of range, or have no target at all.
UnitManager::Engagement UnitManager::Engage(Unit& unit)
{
    Engagement engagement = Measure(unit);
    if (!engagement.inRange) {
        const Unit* kept = engagement.target;
        SetNearestTarget(unit, engagement.position);
        // Read back through TargetOf, so a nearest unit that is not registered counts as no
        // target.
        engagement.target = TargetOf(unit);
        // The same target again stands where it was measured.
        if (engagement.target != kept) {
            MeasureTarget(unit, engagement);
        }
    }
    return engagement;
}

void UnitManager::UpdateUnit(Unit& unit)
{
    const Engagement engagement = Engage(unit);
    if (engagement.target == nullptr) {
        return;
    }
    const Engine::Vector3 position = engagement.position;
    const Engine::Vector3 d = engagement.offset;
    const float length = d.Magnitude();
    RotateTowardsTarget(unit, d, length);

    if (engagement.inRange) {
        unit.moveDirection = {};
        if (unit.canAttack) {
            PerformAttack(unit, engagement);
        }
    } else {
        // An offset of (3, 4, 0) has length 5 and gives the direction (0.6, 0.8).
        unit.moveDirection = length > DirectionEpsilon ? Engine::Vector2{d.x / length, d.y / length} : Engine::Vector2{};
    }

    const float dt = Engine::Time::DeltaTime();
    Engine::Vector3 next{position.x + unit.moveDirection.x * unit.speed * dt,
                         position.y + unit.moveDirection.y * unit.speed * dt, position.z};
    // The limits apply to standing units too: one outside them is pulled in even while it attacks.
    if (_clampX) {
        next.x = std::clamp(next.x, _minX, _maxX);
    }
    if (_clampY) {
        next.y = std::clamp(next.y, _minY, _maxY);
    }
    // Tested after clamping because NaN passes through std::clamp unchanged; stored, it would
    // spread to the registry and the grids.
    if (!IsFinite(next)) {
        Engine::Log::Warning("Invalid position calculated for unit " + unit.Object().Name() + ". Keeping current position.");
        return;
    }
    // A unit that stays put skips the writes to transform, registry and grid.
    if (next != position) {
        MoveUnit(unit, next);
    }
}

void UnitManager::RotateTowardsTarget(Unit& unit, Engine::Vector3 d, float length)
{
    // A zero up axis leaves the rotation as it is.
    if (!(length > DirectionEpsilon)) {
        // A NaN length also ends here, as it compares greater than nothing.
        return;
    }
    // Zero degrees is straight up and angles grow anticlockwise: a target to the right, (1, 0),
    // gives -90.
    const float degrees = std::atan2(-(d.x / length), d.y / length) * Engine::RadiansToDegrees;
    // The angle serves only to skip turns that change nothing. Code that rotates the transform
    // elsewhere must clear _facingKnown, or the next turn to the same angle is skipped.
    if (unit._facingKnown && unit._facingDegrees == degrees) {
        return;
    }
    unit._facingKnown = true;
    unit._facingDegrees = degrees;
    unit._transform->SetUp({d.x / length, d.y / length, 0.0f});
}

// Writes the new place to transform, registry and grid together, so units that act later in the
// same step measure and search against it.
void UnitManager::MoveUnit(Unit& unit, Engine::Vector3 position)
{
    unit._transform->SetPosition(position);
    if (OrvexCastManager* registry = Registry()) {
        registry->UpdateUnitPosition(unit._registryId, position);
    }
    const UnitList& side = unit.isPlayerUnit ? playerUnits : EnemyUnits;
    // Stale grids need no update, since the next build reads PositionOf anyway.
    if (const std::ptrdiff_t place = side.PlaceOf(unit); place >= 0 && _gridsValid) {
        GridOf(unit.isPlayerUnit).Move(static_cast<std::size_t>(place), position);
    }
}

void UnitManager::PerformAttack(Unit& unit, const Engagement& engagement)
{
    if (!unit.isRanged) {
        MeleeAttack(unit, *engagement.target);
        return;
    }
    switch (unit.unitType) {
    case UnitType::Archer:
    case UnitType::Boss: RangedAttack(unit, engagement, false); return;
    case UnitType::Catapult: BoulderAttack(unit, engagement); return;
    case UnitType::Hero: RangedAttack(unit, engagement, true); return;
    // A ranged unit of these types does nothing and starts no cooldown, so it stays ready to
    // attack.
    case UnitType::Pawn:
    case UnitType::Warrior:
    case UnitType::None: return;
    }
}

void UnitManager::MeleeAttack(Unit& unit, Unit& target)
{
    Battle::BattleSounds::Play(Sound::SwordSwing, 0.5f);
    if (unit._pawn != nullptr) {
        if (Engine::ParticleSystem* slash = unit._pawn->swordSlashParticles.Get()) {
            PlayEffect(*slash);
        }
    }
    // Attack is passed unscaled because TakeDamage applies the type factor itself.
    TakeDamage(target, unit.attack, unit.unitType, false, 0.0f);
    AttackCooldown(unit);
}

void UnitManager::RangedAttack(Unit& unit, const Engagement& engagement, bool isHero)
{
    // Only archers, the boss and the hero shoot, so of the type factors only the archer's on a pawn applies;
    // the arrow's hit applies it once more.
    const float damage = unit.attack * DamageFactor(unit.unitType, engagement.target->unitType);
    const Engine::Vector3 direction = engagement.offset.Normalized();
    const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance();
    if (prefabs != nullptr && prefabs->projectilePrefab) {
        Engine::GameObject& arrow =
            Engine::Instantiate(*prefabs->projectilePrefab, engagement.position, Battle::AimDegrees(direction));
        if (auto* projectile = arrow.GetComponent<Projectiles::Projectile>()) {
            // The arrow receives the direction and target place measured for this shot, not the
            // target unit, so it holds no pointer to a unit that may die in flight.
            projectile->Initialize(direction, unit.isPlayerUnit, damage, engagement.targetPosition, isHero);
        } else {
            Engine::Log::Error("The projectile template has no Projectile; the arrow is dropped.");
            Engine::Destroy(&arrow);
        }
    } else {
        Engine::Log::Error("No projectile template is set; the arrow is not shot.");
    }
    Battle::BattleSounds::Play(Sound::ArrowShot, 0.7f);
    // The cooldown starts even if no arrow was made, so a missing template logs once per shot and
    // not once per frame.
    AttackCooldown(unit);
}

void UnitManager::BoulderAttack(Unit& unit, const Engagement& engagement)
{
    float damage = unit.attack;
    // The grenade carries a single damage value, scaled by the type of the unit aimed at; any
    // other type leaves it at plain attack.
    if (engagement.target->unitType == UnitType::Archer) {
        damage *= Core::NumericConstants::CatapultToArcherDamageMultiplier;
    }
    const Core::PrefabReferences* prefabs = Core::PrefabReferences::Instance();
    if (prefabs != nullptr && prefabs->boulderPrefab) {
        Engine::GameObject& boulder = Engine::Instantiate(*prefabs->boulderPrefab, engagement.position);
        if (auto* grenade = boulder.GetComponent<Projectiles::Grenade>()) {
            grenade->Initialize(engagement.targetPosition, unit.isPlayerUnit, damage, BoulderExplosionRadius, false, false);
        } else {
            Engine::Log::Error("The boulder template has no Grenade; the boulder is dropped.");
            Engine::Destroy(&boulder);
        }
    } else {
        Engine::Log::Error("No boulder template is set; the boulder is not thrown.");
    }
    Battle::BattleSounds::Play(Sound::CatapultShot, 0.7f);
    AttackCooldown(unit);
}

void UnitManager::AttackCooldown(Unit& unit)
{
    unit.canAttack = false;
    // The random stretch keeps equal units from striking in lockstep: a cooldown of 2 gives a wait
    // between 2 and 2.4 seconds.
    StartTimer(Battle::BattleTimers::Kind::AttackCooldown, unit,
               Engine::Random::Range(unit.attackCooldown, 1.2f * unit.attackCooldown));
}

void UnitManager::StartTimer(Battle::BattleTimers::Kind kind, Unit& unit, double seconds)
{
    // The registry id travels with the unit pointer so that ResumeTimers can tell whether the unit
    // is still there. Both must read the same clock and frame count.
    _timers.Start(kind, unit, unit._registryId, Engine::Time::ScaledTime(), Engine::Time::FrameCount(), seconds);
}

void UnitManager::ResumeTimers()
{
    OrvexCastManager* registry = OrvexCastManager::Instance();
    _timers.ResumeDue(
        Engine::Time::ScaledTime(), Engine::Time::FrameCount(),
        [registry](RegistryId entry) { return registry != nullptr && registry->IsRegistered(entry); },
        [this](const Battle::BattleTimers::Timer& timer) { ResumeTimer(timer); });
}

void UnitManager::ResumeTimer(const Battle::BattleTimers::Timer& timer)
{
    Unit& unit = *timer.unit;
    switch (timer.kind) {
    case Battle::BattleTimers::Kind::AttackCooldown: unit.canAttack = true; return;
    case Battle::BattleTimers::Kind::DamageFlash:
        // Each flash adds one to the count and its timer takes one off. After two overlapping hits
        // the first timer leaves 1 and the tint stays; the second reaches 0 and restores the
        // colour.
        if (--unit._flashCount == 0 && unit._spriteRenderer != nullptr) {
            unit._spriteRenderer->SetColor(unit._preFlashColor);
        }
        return;
    case Battle::BattleTimers::Kind::BurnParticles:
        if (Engine::ParticleSystem* burn = unit.burnParticleSystem.Get()) {
            burn->Stop();
        }
        return;
    }
}

void UnitManager::TakeDamage(Unit& unit, float damage, UnitType attacker, bool isBurning, float duration)
{
    const float factor = DamageFactor(attacker, unit.unitType);
    PlayHitCue(attacker);
    const OrvexCastManager* registry = Registry();
    // Burn and flash are ended by timers that need a registered unit, so an unregistered one gets
    // neither and cannot be left tinted or burning.
    const bool registered = registry != nullptr && registry->IsRegistered(unit._registryId);
    // A burn of no length shows nothing.
    if (isBurning && duration > 0.0f && registered) {
        if (Engine::ParticleSystem* burn = unit.burnParticleSystem.Get()) {
            PlayEffect(*burn);
            StartTimer(Battle::BattleTimers::Kind::BurnParticles, unit, duration);
        }
    }
    // Health is not held at zero: 5 health and a plain hit of 8 leave -3.
    unit.currentHealth -= factor * damage;
    if (Characters::HpBar* bar = unit.hpBar.Get()) {
        bar->UpdateHealthBar(unit.currentHealth, unit.maxHealth);
    }
    if (registered) {
        DamageFlash(unit);
    }
    // Later hits may land before the unit is removed. The flag queues it once, so its coins, kill
    // count and end check do not run twice.
    if (unit.currentHealth <= 0.0f && !unit.isUnitDead) {
        unit.isUnitDead = true;
        _unitsToRemove.emplace_back(&unit);
    }
}

void UnitManager::DamageFlash(Unit& unit)
{
    if (unit._spriteRenderer == nullptr) {
        return;
    }
    // Only the first of overlapping flashes saves the colour; a later one would save the damage
    // tint and restore that.
    if (unit._flashCount == 0) {
        unit._preFlashColor = unit._spriteRenderer->GetColor();
    }
    ++unit._flashCount;
    unit._spriteRenderer->SetColor(_damageColor);
    StartTimer(Battle::BattleTimers::Kind::DamageFlash, unit, FlashDuration);
}

void UnitManager::RemoveDeadUnits()
{
    // The size is read anew each round, so a death queued while another is handled is still
    // processed, and growth of the vector breaks no iterator.
    for (std::size_t i = 0; i < _unitsToRemove.size(); ++i) {
        if (Unit* unit = _unitsToRemove[i].Get()) {
            Die(*unit);
        }
    }
    _unitsToRemove.clear();
}

void UnitManager::Die(Unit& unit)
{
    if (unit.isPlayerUnit) {
        UnregisterPlayerUnit(unit);
        if (unit.isHero) {
            isHeroDead = true;
            if (Core::ObjectReferences* objects = Core::ObjectReferences::Instance()) {
                if (Engine::GameObject* grenade = objects->grenadeButtonContainer.Get()) {
                    // UnregisterPlayerUnit refreshed the buttons while isHeroDead was still false,
                    // so the grenade button is switched off here directly.
                    grenade->SetActive(false);
                }
            }
        }
    } else {
        if (Systems::CoinAnimSystem* coins = Systems::CoinAnimSystem::Instance()) {
            // Started before CheckBattleStatus, as the end routine waits for the coins, and not
            // awaited, so removal goes on at once.
            coins->SpawnCoinsAtPosition(unit.GetTransform().Position(), static_cast<double>(unit.unitGoldWorth), false).Forget();
        }
        ++killCount;
        UnregisterEnemyUnit(unit);
    }
    UnregisterUnit(unit);
    const Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
    // A death on either side counts. The energy is granted once, and deaths outside the tutorial
    // leave the flag set.
    if (tutorial != nullptr && tutorial->tutorialActive && isFirstDeath) {
        if (EnergyManager* energy = EnergyManager::Instance()) {
            energy->IncreaseEnergy(FirstDeathEnergy);
        }
        isFirstDeath = false;
    }
    // The unit must have left its side list by now, or the last death would not be seen as
    // emptying it. Destroying comes last because the steps above still read the unit.
    CheckBattleStatus();
    Engine::Destroy(&unit.Object());
}

UnitManager::BattleResult UnitManager::GetBattleResult() const
{
    // Checked first, so two empty sides count as a victory. Empty goes by the count of units and
    // ignores holes.
    if (EnemyUnits.Empty()) {
        return BattleResult::Victory;
    }
    if (playerUnits.Empty()) {
        return BattleResult::Defeat;
    }
    return BattleResult::None;
}

void UnitManager::CheckBattleStatus()
{
    const BattleResult result = GetBattleResult();
    if (result != BattleResult::None) {
        HandleBattleEnd(result);
    }
}

void UnitManager::HandleBattleEnd(BattleResult result)
{
    switch (result) {
    case BattleResult::None: Engine::Log::Error("HandleBattleEnd called with BattleResult.None"); return;
    case BattleResult::Victory:
    case BattleResult::Defeat:
        if (EnergyManager* energy = EnergyManager::Instance()) {
            energy->IsEnabled = false;
        }
        // One end at a time: the routine of the first result waits out every later kill's coins, and
        // would be overtaken by a later routine that waits less, so the later one adds nothing.
        if (!_endingBattle) {
            _endingBattle = true;
            StartRoutine(BattleEndRoutine(result == BattleResult::Victory));
        }
        return;
    }
    Engine::Log::Error("Unhandled battle result: " + std::to_string(static_cast<int>(result)));
}

Engine::Routine UnitManager::BattleEndRoutine(bool victory)
{
    // Coins of kills made during the wait must land before the level's gold is read.
    auto coinsDone = [] {
        const Systems::CoinAnimSystem* coins = Systems::CoinAnimSystem::Instance();
        // Without a coin system there is nothing to wait for.
        return coins == nullptr || coins->isAnimDone;
    };
    // A kill during the delay may set new coins flying; the check at the end then sends the
    // routine through the wait and the delay again.
    do {
        Engine::Wait landed = Engine::WaitUntil(coinsDone);
        co_await landed;
        co_await Engine::WaitForSeconds(EndOfBattleDelay);
    } while (!coinsDone());

    // Cleared before any early return; left set, it would keep every later battle from ending.
    _endingBattle = false;
    GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        co_return;
    }
    // Read after the wait, since the game may have left the battle meanwhile; then nothing is
    // reported and no sound plays.
    const auto state = game->CurrentState();
    if (state == GameManager::GameState::Battle) {
        if (Systems::LevelCreatorSystem* levels = Systems::LevelCreatorSystem::Instance()) {
            // The level creator is told while the state is still Battle; the state changes only
            // afterwards.
            levels->OnLevelComplete(victory);
        } else {
            Engine::Log::Error("No level creator to report the end of the battle to.");
        }
        game->ChangeGameState(victory ? GameManager::GameState::Victory : GameManager::GameState::Defeat);
    } else if (state == GameManager::GameState::BossBattle) {
        if (Systems::BossLevelCreatorSystem* bosses = Systems::BossLevelCreatorSystem::Instance()) {
            bosses->OnBossFightComplete(victory);
        } else {
            Engine::Log::Error("No boss level creator to report the end of the battle to.");
        }
        game->ChangeGameState(victory ? GameManager::GameState::BossVictory : GameManager::GameState::BossDefeat);
    } else {
        co_return;
    }
    if (victory) {
        Battle::BattleSounds::Play(Sound::Victory, 0.7f);
    }
}

}
