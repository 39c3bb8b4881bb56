#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/battle/SpatialGrid.h"
#include "game/managers/ManagedUnit.h"
#include "game/managers/ObstacleUnit.h"
#include "game/managers/RegistryId.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Managers {

// The spatial registry: every moving circle of the battlefield and every obstacle area. It holds the
// live positions of the registered circles, which the battle reads and writes, and after each frame's
// updates pushes overlapping units apart and out of elliptical obstacles in a parallel pass.
class OrvexCastManager : public Engine::Component {
public:
    static constexpr float CellSize = 1.0f;
    static constexpr float OverlapThreshold = 0.01f;
    static constexpr std::size_t BatchSize = 64;
    static constexpr int InitialCapacity = 1000;
    // The separation grid's cells are never narrower than this.
    static constexpr float MinimumCellSize = 0.05f;

    [[nodiscard]] static OrvexCastManager* Instance() { return _instance.Get(); }

    // In registration order. An entry with a null transform was unregistered this frame; the next pass drops it.
    std::vector<ManagedUnit> ManagedUnits;
    std::vector<ObstacleUnit> ObstacleAreas;

    RegistryId RegisterUnit(Engine::Transform& transform, float radius, bool isProjectile,
                            Characters::Unit* unit = nullptr);
    void UnregisterUnit(Engine::Transform& transform);
    void RegisterObstacle(Engine::Transform& transform, Engine::Vector2 size, bool isEllipse);
    void UnregisterObstacle(Engine::Transform& transform);

    // Every entry, projectiles included, within the radius of the centre (three dimensions, boundary
    // included), in registration order.
    void GetUnitsInRadius(Engine::Vector3 centre, float radius, std::vector<ManagedUnit>& out);

    // The first entry of the transform.
    void UpdateUnitPosition(Engine::Transform& transform, Engine::Vector3 position);
    void UpdateUnitPosition(RegistryId id, Engine::Vector3 position);
    [[nodiscard]] bool IsRegistered(RegistryId id) const;
    [[nodiscard]] Engine::Vector3 PositionOf(RegistryId id) const;

    // The pass of the end of each frame, also callable on its own (the benchmark times it).
    void RunPass();

    [[nodiscard]] int Capacity() const { return _capacity; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    [[nodiscard]] std::size_t EntryOf(RegistryId id) const;
    void Unregister(std::uint32_t id);
    void Compact();
    void Initialize();
    void Grow(std::size_t count);
    void CopySlots();
    void BuildGrid();
    void RunSeparation();
    void WriteBack();

    static inline Engine::Handle<OrvexCastManager> _instance;

    // Per entry, beside ManagedUnits: the live position and the stable id.
    std::vector<Engine::Vector3> _entryPositions;
    std::vector<std::uint32_t> _entryIds;
    // Per id: its entry and the generation that tells a stale id.
    std::vector<std::uint32_t> _entryOfId;
    std::vector<std::uint32_t> _generationOfId;
    std::vector<std::uint32_t> _freeIds;
    std::unordered_multimap<const Engine::Transform*, std::uint32_t> _idsOfTransform;
    bool _hasHoles = false;

    // The pass: one slot per entry, copied this frame. The grid is built over the copied positions and,
    // widened by the moves since, answers the radius queries until the next pass.
    Battle::SpatialGrid _positionMap;
    std::vector<Engine::Vector3> _positions;
    std::vector<Engine::Vector3> _newPositions;
    std::vector<float> _radii;
    // Neither moved nor a neighbour: projectiles, and units without a finite position.
    std::vector<std::uint8_t> _isSkipped;
    std::vector<std::uint8_t> _isLeaving;
    std::vector<Engine::Vector3> _obstaclePositions;
    std::vector<Engine::Vector2> _obstacleSizes;
    std::vector<std::uint8_t> _obstacleIsEllipse;
    // Entries when the grid was built; later ones are searched one by one.
    std::size_t _builtCount = 0;
    // Slots the pass may move: neither skipped nor leaving.
    std::size_t _moverCount = 0;
    float _largestRadius = 0.0f;
    int _capacity = InitialCapacity;
    bool _isInitialized = false;

    // The projectiles among the entries the grid was built for: they move their own transforms, so the
    // radius queries read them where they stand.
    std::vector<std::uint32_t> _queryProjectiles;
    std::vector<std::uint32_t> _queryFound;
    float _queryMargin = 0.0f;
};

}
