/*
 * Registers moving circles and obstacle areas, pushes overlapping units apart in each LateUpdate
 * and answers radius queries in between. A pass closes the holes left by unregistered entries,
 * copies the transforms' positions, builds a grid over the units, lets workers compute new
 * positions and writes these back. Callers hold ids that stay valid while entries shift:
 * _entryOfId leads from id to entry, _entryIds back. Queries reuse the last grid, and _queryMargin
 * says how far a unit may have moved from where it was filed.
 */
#include "game/managers/OrvexCastManager.h"

#include "engine/async/ParallelFor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/OverlapJob.h"

#include <algorithm>
#include <cmath>

namespace Managers {
namespace {

bool IsFinite(Engine::Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Written only when changed: the workers of the last pass still hold these lines, and a write would take
// them back from every one.
template <class T>
void WriteIfChanged(T& slot, T value)
{
    if (slot != value) {
        slot = value;
    }
}

}

void OrvexCastManager::Awake()
{
    if (OrvexCastManager* existing = _instance.Get(); existing != nullptr && existing != this) {
        Engine::Destroy(&Object());
        return;
    }
    _instance = this;
}

void OrvexCastManager::OnEnable()
{
    if (!_isInitialized) {
        Initialize();
    }
}

void OrvexCastManager::OnDisable()
{
    // The registrations stay and just the pass's buffers go. With _builtCount at 0,
    // UpdateUnitPosition does not read the emptied _isSkipped.
    _positions = {};
    _newPositions = {};
    _radii = {};
    _isSkipped = {};
    _isLeaving = {};
    _positionMap = {};
    _builtCount = 0;
    _isInitialized = false;
}

void OrvexCastManager::Initialize()
{
    const auto capacity = static_cast<std::size_t>(_capacity);
    _positions.assign(capacity, {});
    _newPositions.assign(capacity, {});
    _radii.assign(capacity, 0.0f);
    _isSkipped.assign(capacity, 0);
    _isLeaving.assign(capacity, 0);
    _isInitialized = true;
}

void OrvexCastManager::Grow(std::size_t count)
{
    _capacity = static_cast<int>(count);
    // All five are indexed by entry number and have to keep the same length.
    _positions.resize(count);
    _newPositions.resize(count);
    _radii.resize(count);
    _isSkipped.resize(count);
    _isLeaving.resize(count);
}

RegistryId OrvexCastManager::RegisterUnit(Engine::Transform& transform, float radius, bool isProjectile,
                                          Characters::Unit* unit)
{
    std::uint32_t id = 0;
    // A freed number is reused under a higher generation: after ids 0, 1 and 2, freeing 1 and
    // registering again returns number 1 with generation 1 at entry 3, and the old id with
    // generation 0 no longer counts as registered.
    if (!_freeIds.empty()) {
        id = _freeIds.back();
        _freeIds.pop_back();
    } else {
        id = static_cast<std::uint32_t>(_entryOfId.size());
        _entryOfId.push_back(0);
        _generationOfId.push_back(0);
    }
    _entryOfId[id] = static_cast<std::uint32_t>(ManagedUnits.size());
    // The address is kept, not owned: the transform has to be unregistered before it is destroyed,
    // since a pass reads each one.
    ManagedUnits.push_back({&transform, radius, isProjectile, unit});
    _entryPositions.push_back(transform.Position());
    _entryIds.push_back(id);
    _idsOfTransform.emplace(&transform, id);
    return {id, _generationOfId[id]};
}

void OrvexCastManager::UnregisterUnit(Engine::Transform& transform)
{
    // A transform may be registered more than once; this removes all its entries. The map is
    // erased after the loop, because erasing inside it would invalidate the iterator.
    auto [first, last] = _idsOfTransform.equal_range(&transform);
    for (auto it = first; it != last; ++it) {
        Unregister(it->second);
    }
    _idsOfTransform.erase(first, last);
}

void OrvexCastManager::Unregister(std::uint32_t id)
{
    ManagedUnit& entry = ManagedUnits[_entryOfId[id]];
    // The entry is emptied, not erased, since the grid and _queryProjectiles refer to entries by
    // number until the next pass.
    entry.transform = nullptr;
    entry.unit = nullptr;
    ++_generationOfId[id];
    _freeIds.push_back(id);
    _hasHoles = true;
}

void OrvexCastManager::RegisterObstacle(Engine::Transform& transform, Engine::Vector2 size, bool isEllipse)
{
    ObstacleAreas.push_back({&transform, size, isEllipse});
}

void OrvexCastManager::UnregisterObstacle(Engine::Transform& transform)
{
    std::erase_if(ObstacleAreas, [&transform](const ObstacleUnit& area) { return area.transform == &transform; });
}

bool OrvexCastManager::IsRegistered(RegistryId id) const
{
    return id.id < _generationOfId.size() && _generationOfId[id.id] == id.generation;
}

std::size_t OrvexCastManager::EntryOf(RegistryId id) const { return _entryOfId[id.id]; }

Engine::Vector3 OrvexCastManager::PositionOf(RegistryId id) const
{
    return IsRegistered(id) ? _entryPositions[EntryOf(id)] : Engine::Vector3{};
}

void OrvexCastManager::UpdateUnitPosition(Engine::Transform& transform, Engine::Vector3 position)
{
    auto [first, last] = _idsOfTransform.equal_range(&transform);
    std::uint32_t earliest = RegistryId::None;
    for (auto it = first; it != last; ++it) {
        // With several entries for one transform, the one with the lowest entry number takes the
        // position.
        if (earliest == RegistryId::None || _entryOfId[it->second] < _entryOfId[earliest]) {
            earliest = it->second;
        }
    }
    if (earliest != RegistryId::None) {
        UpdateUnitPosition(RegistryId{earliest, _generationOfId[earliest]}, position);
    }
}

void OrvexCastManager::UpdateUnitPosition(RegistryId id, Engine::Vector3 position)
{
    if (!IsRegistered(id)) {
        return;
    }
    const std::size_t entry = EntryOf(id);
    _entryPositions[entry] = position;
    // Entries newer than the grid or left out of it are in no cell, so they need no margin.
    if (entry < _builtCount && _isSkipped[entry] == 0) {
        const Engine::Vector3 built = _positions[entry];
        const float moved = std::hypot(position.x - built.x, position.y - built.y);
        // A unit filed at x 2 and now at x 5 makes the margin 3. A move that is not finite makes
        // it infinite, and queries stop using the grid until the next pass.
        _queryMargin = std::isfinite(moved) ? std::max(_queryMargin, moved) : std::numeric_limits<float>::infinity();
    }
}

void OrvexCastManager::GetUnitsInRadius(Engine::Vector3 centre, float radius, std::vector<ManagedUnit>& out)
{
    out.clear();
    _queryFound.clear();
    auto consider = [&](std::uint32_t entry, Engine::Vector3 position) {
        // A null transform is an entry unregistered since the last pass. The distance is to the
        // unit's centre; its radius does not count.
        if (ManagedUnits[entry].transform != nullptr && Engine::Vector3::Distance(position, centre) <= radius) {
            _queryFound.push_back(entry);
        }
    };
    if (std::isfinite(_queryMargin) && !_positionMap.Empty() && std::isfinite(centre.x) && std::isfinite(centre.y)) {
        // Cells reflect the positions at build time: with radius 1 and margin 3, a unit now 1 away
        // may be filed 4 away.
        const float reach = radius + _queryMargin;
        const int x0 = std::max(0, _positionMap.CellX(centre.x - reach));
        const int x1 = std::min(_positionMap.Width() - 1, _positionMap.CellX(centre.x + reach));
        const int y0 = std::max(0, _positionMap.CellY(centre.y - reach));
        const int y1 = std::min(_positionMap.Height() - 1, _positionMap.CellY(centre.y + reach));
        for (int cy = y0; cy <= y1; ++cy) {
            for (int cx = x0; cx <= x1; ++cx) {
                for (const std::uint32_t entry : _positionMap.Cell(cx, cy)) {
                    consider(entry, _entryPositions[entry]);
                }
            }
        }
    } else {
        for (std::size_t entry = 0; entry < _builtCount; ++entry) {
            if (_isSkipped[entry] == 0) {
                consider(static_cast<std::uint32_t>(entry), _entryPositions[entry]);
            }
        }
    }
    // Projectiles move their own transforms, and entries made since the grid was built are not in it.
    for (const std::uint32_t entry : _queryProjectiles) {
        if (const Engine::Transform* transform = ManagedUnits[entry].transform) {
            consider(entry, transform->Position());
        }
    }
    for (std::size_t entry = _builtCount; entry < ManagedUnits.size(); ++entry) {
        const ManagedUnit& managed = ManagedUnits[entry];
        if (managed.transform != nullptr) {
            consider(static_cast<std::uint32_t>(entry),
                     managed.isProjectile ? managed.transform->Position() : _entryPositions[entry]);
        }
    }
    // Entry order is registration order, so the order of the result does not depend on which path
    // found the entries.
    std::sort(_queryFound.begin(), _queryFound.end());
    for (const std::uint32_t entry : _queryFound) {
        out.push_back(ManagedUnits[entry]);
    }
}

void OrvexCastManager::Compact()
{
    if (!_hasHoles) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t entry = 0; entry < ManagedUnits.size(); ++entry) {
        // Skipping holes also protects the ids: the number in a hole's _entryIds may already
        // belong to a newer entry, whose _entryOfId must not be overwritten.
        if (ManagedUnits[entry].transform == nullptr) {
            continue;
        }
        ManagedUnits[kept] = ManagedUnits[entry];
        _entryPositions[kept] = _entryPositions[entry];
        _entryIds[kept] = _entryIds[entry];
        // With a hole at entry 1 of 4, entries 2 and 3 move to 1 and 2, and their ids follow.
        _entryOfId[_entryIds[kept]] = static_cast<std::uint32_t>(kept);
        ++kept;
    }
    ManagedUnits.resize(kept);
    _entryPositions.resize(kept);
    _entryIds.resize(kept);
    _hasHoles = false;
}

void OrvexCastManager::LateUpdate() { RunPass(); }

void OrvexCastManager::RunPass()
{
    // Has to come first: CopySlots reads every transform without a null test.
    Compact();
    if (!_isInitialized) {
        Initialize();
    }
    CopySlots();
    BuildGrid();
    // A frame in which every unit leaves (a level cleared) has nobody to move.
    if (_moverCount > 0) {
        RunSeparation();
        WriteBack();
    }
}

void OrvexCastManager::CopySlots()
{
    if (ManagedUnits.size() > static_cast<std::size_t>(_capacity)) {
        Grow(ManagedUnits.size());
    }
    _moverCount = 0;
    _largestRadius = 0.0f;
    _queryProjectiles.clear();
    for (std::size_t entry = 0; entry < ManagedUnits.size(); ++entry) {
        const ManagedUnit& managed = ManagedUnits[entry];
        const Engine::Vector3 position = managed.transform->Position();
        // The transform decides again, replacing what UpdateUnitPosition noted.
        _entryPositions[entry] = position;
        // Stays at the build position until the next pass, while _entryPositions follows later
        // moves; the margin is measured between the two.
        _positions[entry] = position;
        WriteIfChanged(_radii[entry], managed.radius);
        if (managed.isProjectile) {
            // Listed before the finite test, because queries read a projectile's transform afresh.
            _queryProjectiles.push_back(static_cast<std::uint32_t>(entry));
        }
        if (!IsFinite(position)) {
            Engine::Log::Warning("Invalid position detected for unit " + managed.transform->Object().Name() +
                                 ". Skipping in position update.");
            WriteIfChanged(_isSkipped[entry], std::uint8_t{1});
            continue;
        }
        const bool leaving = managed.transform->Object().IsDestroyRequested();
        // Projectiles are kept out of the grid. A unit about to be destroyed stays in it with its
        // mark but does not count as a mover.
        WriteIfChanged(_isSkipped[entry], static_cast<std::uint8_t>(managed.isProjectile ? 1 : 0));
        WriteIfChanged(_isLeaving[entry], static_cast<std::uint8_t>(leaving ? 1 : 0));
        if (!managed.isProjectile) {
            _largestRadius = std::max(_largestRadius, managed.radius);
            if (!leaving) {
                ++_moverCount;
            }
        }
    }
    _obstaclePositions.clear();
    _obstacleSizes.clear();
    _obstacleIsEllipse.clear();
    for (const ObstacleUnit& area : ObstacleAreas) {
        _obstaclePositions.push_back(area.transform->Position());
        _obstacleSizes.push_back(area.size);
        _obstacleIsEllipse.push_back(area.isEllipse ? 1 : 0);
    }
}

void OrvexCastManager::BuildGrid()
{
    // Cells as wide as the farthest two units can push each other from: the three by three cells around a
    // unit then hold every unit that can push it, and few others. The radius queries until the next pass
    // search the same grid, widened by how far units moved since.
    const float reach = std::max(2.0f * _largestRadius - OverlapThreshold, MinimumCellSize);
    // Entries registered after this lie at or beyond the count, and queries test them separately.
    _builtCount = ManagedUnits.size();
    // An infinite radius would ask for infinite cells, so the fixed CellSize steps in.
    _positionMap.Build(_positions.data(), _builtCount, std::isfinite(reach) ? reach : CellSize, _isSkipped.data());
    _queryMargin = 0.0f;
}

void OrvexCastManager::RunSeparation()
{
    Battle::OverlapJob job;
    job.NewPositions = _newPositions.data();
    job.Radii = _radii.data();
    job.IsLeaving = _isLeaving.data();
    job.PositionMap = &_positionMap;
    job.ObstaclePositions = _obstaclePositions.data();
    job.ObstacleSizes = _obstacleSizes.data();
    job.ObstacleIsEllipse = _obstacleIsEllipse.data();
    job.overlapThreshold = OverlapThreshold;
    job.ObstacleCount = _obstaclePositions.size();
    // WriteBack reads _newPositions right afterwards and the job is shared by reference, so all
    // batches have to be done when ParallelFor returns.
    Engine::ParallelFor(_positionMap.ItemCount(), BatchSize, [&job](std::size_t begin, std::size_t end) {
        for (std::size_t item = begin; item < end; ++item) {
            job.Execute(item);
        }
    });
}

void OrvexCastManager::WriteBack()
{
    float moved = 0.0f;
    for (std::size_t entry = 0; entry < _builtCount; ++entry) {
        // The job walked the grid, which left these out, so their slots hold no result of this
        // pass.
        if (_isSkipped[entry] != 0) {
            continue;
        }
        const Engine::Vector3 position = _newPositions[entry];
        const ManagedUnit& managed = ManagedUnits[entry];
        if (!IsFinite(position)) {
            Engine::Log::Warning("Invalid position detected for unit " + managed.transform->Object().Name() +
                                 ". Skipping position update.");
            continue;
        }
        if (position != _entryPositions[entry]) {
            _entryPositions[entry] = position;
            managed.transform->SetPosition(position);
            // A push from (1, 1) to (1.3, 1.4) counts as 0.5.
            moved = std::max(moved, std::hypot(position.x - _positions[entry].x, position.y - _positions[entry].y));
        }
    }
    // The grid still files units where they stood before the push, so queries have to reach that
    // much further.
    _queryMargin = std::max(_queryMargin, moved);
}

}
