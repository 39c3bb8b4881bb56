#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/battle/BattleTimers.h"
#include "game/battle/TargetGrid.h"
#include "game/characters/Unit.h"
#include "game/core/Bounds.h"
#include "game/core/Singleton.h"
#include "game/managers/UnitList.h"

#include <vector>

namespace Engine {
class CircleCollider;
}

namespace Characters {
class Hero;
}

namespace Managers {

class OrvexCastManager;

// The battle simulation: the lists of fighting units and, in the battle states, the frame loop that
// targets, turns, moves and attacks; every hit goes through TakeDamage, the dead leave at the end of
// the loop, and the end of the battle is reported to the running level's creator.
class UnitManager : public Core::Singleton<UnitManager> {
public:
    enum class BattleResult { None = 0, Victory = 1, Defeat = 2 };

    static constexpr float UpdateInterval = 0.5f;
    static constexpr float BoundaryBuffer = 0.5f;
    static constexpr float YBoundaryBuffer = 0.15f;
    static constexpr float FlashDuration = 0.1f;
    static constexpr float EndOfBattleDelay = 0.2f;
    static constexpr int FirstDeathEnergy = 2;

    UnitList EnemyUnits{1};
    UnitList playerUnits{1};
    UnitList CatapultUnits{2};
    Engine::Handle<Characters::Hero> hero;
    bool isHeroDead = false;
    int killCount = 0;
    bool isFirstDeath = true;

    void RegisterPlayerUnit(Characters::Unit& unit);
    void RegisterEnemyUnit(Characters::Unit& unit);
    void RegisterUnit(Characters::Unit& unit);
    void RegisterHero(Characters::Hero& heroComponent);
    void InitializeHpBar(Characters::Unit& unit);
    void UnregisterUnit(Characters::Unit& unit);
    void UnregisterEnemyUnit(Characters::Unit& unit);
    void UnregisterPlayerUnit(Characters::Unit& unit);

    void CheckSkillAvailability();
    void TakeDamage(Characters::Unit& unit, float damage, Characters::Unit::UnitType attacker, bool isBurning,
                    float duration);
    void CheckBattleStatus();
    [[nodiscard]] BattleResult GetBattleResult() const;
    void HandleBattleEnd(BattleResult result);

    void FindNearestTarget(Characters::Unit& unit);
    [[nodiscard]] bool IsTargetInRange(const Characters::Unit& unit) const;
    // The fighter behind a unit collider, for the arrows' ray.
    [[nodiscard]] Characters::Unit* UnitOnCollider(const Engine::CircleCollider* collider) const;

    [[nodiscard]] const UnitList& Units() const { return _units; }
    [[nodiscard]] const UnitList& ArcherUnits() const { return _archerUnits; }
    [[nodiscard]] const Core::Bounds& MainCameraBounds() const { return _mainCameraBounds; }
    [[nodiscard]] std::size_t PendingTimers() const { return _timers.Count(); }

    // The game is in one of the two battle states.
    [[nodiscard]] static bool IsBattleInProgress();
    // Casts the archers' fire volley; the fire-volley button's click.
    void TryThrowFire();

    // The battle step's parts, for the benchmark: the retarget sweep and the loop over the units.
    void StepBattle();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A unit's target as one frame sees it: where the two stand and whether the target is in range.
    struct Engagement {
        Characters::Unit* target = nullptr;
        Engine::Vector3 position;
        Engine::Vector3 targetPosition;
        Engine::Vector3 offset;
        bool inRange = false;
    };

    void BeginBattle();
    void CompactLists();
    void BuildTargetGrids();
    void UpdateTargets();
    [[nodiscard]] Engagement Measure(const Characters::Unit& unit) const;
    void MeasureTarget(const Characters::Unit& unit, Engagement& engagement) const;
    // The frame's first look at a unit, shared with the retarget sweep: a target missing or out of range gives
    // way to the nearest.
    Engagement Engage(Characters::Unit& unit);
    void SetNearestTarget(Characters::Unit& unit, Engine::Vector3 position);
    void UpdateUnit(Characters::Unit& unit);
    void RotateTowardsTarget(Characters::Unit& unit, Engine::Vector3 d, float length);
    void MoveUnit(Characters::Unit& unit, Engine::Vector3 position);
    void PerformAttack(Characters::Unit& unit, const Engagement& engagement);
    void MeleeAttack(Characters::Unit& unit, Characters::Unit& target);
    void RangedAttack(Characters::Unit& unit, const Engagement& engagement, bool isHero);
    void BoulderAttack(Characters::Unit& unit, const Engagement& engagement);
    void AttackCooldown(Characters::Unit& unit);
    void StartTimer(Battle::BattleTimers::Kind kind, Characters::Unit& unit, double seconds);
    void ResumeTimers();
    void ResumeTimer(const Battle::BattleTimers::Timer& timer);
    void DamageFlash(Characters::Unit& unit);
    void RemoveDeadUnits();
    void Die(Characters::Unit& unit);
    Engine::Routine BattleEndRoutine(bool victory);
    [[nodiscard]] OrvexCastManager* Registry() const;
    [[nodiscard]] Engine::Vector3 PositionOf(const Characters::Unit& unit) const;
    [[nodiscard]] Characters::Unit* TargetOf(const Characters::Unit& unit) const;
    [[nodiscard]] Battle::TargetGrid& GridOf(bool playerSide) { return playerSide ? _playerGrid : _enemyGrid; }

    UnitList _units{0};
    UnitList _archerUnits{2};
    std::vector<Engine::Handle<Characters::Unit>> _unitsToRemove;
    Engine::Color _damageColor{1.0f, 0.0f, 0.0f, 1.0f};
    float _timeSinceLastUpdate = 0.0f;
    Core::Bounds _mainCameraBounds;
    bool _inBattle = false;
    bool _endingBattle = false;

    // Frame state: the registry (during the loop only), the limits and the side grids, taken at the start of each battle frame.
    OrvexCastManager* _registry = nullptr;
    float _minX = 0.0f;
    float _maxX = 0.0f;
    float _minY = 0.0f;
    float _maxY = 0.0f;
    bool _clampX = false;
    bool _clampY = false;
    Battle::TargetGrid _playerGrid;
    Battle::TargetGrid _enemyGrid;
    bool _gridsValid = false;

    Battle::BattleTimers _timers;
    int _routinesHandler = 0;
};

}
