/*
 * Keeps the registered circle colliders in a list and answers queries from a grid built out of a
 * snapshot of it. Between rebuilds a slot in the list doubles as the grid's circle index, so a
 * collider that leaves blanks its slot and later arrivals go on the end. Only the rebuild closes
 * the gaps and renumbers, just before it fills the grid again.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Engine {
namespace {

// One layer per bit of the 32-bit mask; a shift by 32 or more would be undefined.
constexpr int LayerCount = 32;

}

Physics2D::Physics2D(Runtime& runtime)
    : _runtime(runtime), _handler(runtime.AddPhaseHandler(FramePhase::Input, [this] { Rebuild(); }))
{
}

Physics2D::~Physics2D()
{
    // The handler captures this, so it must be gone before the world is.
    _runtime.RemovePhaseHandler(_handler);
    for (CircleCollider* collider : _colliders) {
        if (collider != nullptr) {
            collider->_world = nullptr;
        }
    }
}

Physics2D& Physics2D::Install(Runtime& runtime)
{
    if (auto* existing = runtime.GetService<Physics2D>()) {
        return *existing;
    }
    auto world = std::make_shared<Physics2D>(runtime);
    Physics2D& result = *world;
    runtime.SetService<Physics2D>(std::move(world));
    return result;
}

void Physics2D::Register(CircleCollider& collider)
{
    collider._world = this;
    // The new slot lies at or past the grid's count, so no query can yield it before the next
    // rebuild.
    collider._slot = _colliders.size();
    _colliders.push_back(&collider);
}

void Physics2D::Unregister(CircleCollider& collider)
{
    _colliders[collider._slot] = nullptr;
    // A collider registered since the last rebuild has no circle yet: with 10 circles in the grid,
    // excluding slot 10 would write past the end.
    if (collider._slot < _grid.Count()) {
        _grid.Exclude(static_cast<std::uint32_t>(collider._slot));
    }
    collider._world = nullptr;
}

void Physics2D::Report(CircleCollider& collider)
{
    // Once per collider: the rebuild sees the same fault every frame.
    collider._reported = true;
    Log::Error("CircleCollider on '" + collider.Object().Name() + "' has layer " + std::to_string(collider.Layer) +
               " (0 to 31) and radius " + std::to_string(collider.Radius) +
               " (finite, 0 or more); no query finds it");
}

void Physics2D::Rebuild()
{
    // Erasing keeps the order of the rest, so {A, null, C} becomes {A, C} and C moves from slot 2
    // to 1.
    std::erase(_colliders, nullptr);
    _circles.resize(_colliders.size());
    for (std::size_t slot = 0; slot < _colliders.size(); ++slot) {
        CircleCollider& collider = *_colliders[slot];
        collider._slot = slot;
        const bool layered = collider.Layer >= 0 && collider.Layer < LayerCount;
        // NaN fails the comparison, infinity the second test.
        const bool sized = collider.Radius >= 0.0f && std::isfinite(collider.Radius);
        if ((!layered || !sized) && !collider._reported) {
            Report(collider);
        }
        // Layer 3 gives the bits 8. A bad layer gives 0, which no mask matches, yet the circle
        // still takes its place so that indices stay equal to slots.
        _circles[slot] = {collider.GetTransform().Position().XY(), collider.Radius,
            layered ? std::uint32_t{1} << collider.Layer : 0};
    }
    _grid.Build(_circles);
}

std::optional<RaycastHit> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                             std::uint32_t layerMask) const
{
    const auto hit = _grid.Raycast(origin, direction, distance, layerMask);
    if (!hit) {
        return std::nullopt;
    }
    return RaycastHit{_colliders[hit->Index], hit->Point, hit->Distance};
}

void Physics2D::OverlapCircle(Vector2 centre, float radius, std::uint32_t layerMask,
                              std::vector<CircleCollider*>& out) const
{
    // Indices sort without touching the colliders. One list per thread, so that queries from parallel
    // bodies share nothing; it keeps its storage from call to call.
    thread_local std::vector<std::uint32_t> found;
    found.clear();
    _grid.Overlap(centre, radius, layerMask, [](std::uint32_t index) { found.push_back(index); });
    // The grid visits in no set order; ascending indices are registration order.
    std::sort(found.begin(), found.end());
    out.clear();
    for (const std::uint32_t index : found) {
        out.push_back(_colliders[index]);
    }
}

}
