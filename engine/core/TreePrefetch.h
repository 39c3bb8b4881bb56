#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace Engine {

class GameObject;

// Destroying a crowd walks objects that no recent frame touched, one cache miss after another. Asking
// for a batch of trees level by level before the walk lets those misses overlap instead.
class TreePrefetch {
public:
    // Objects destroyed ahead of the walk: enough to overlap the misses, few enough to stay in cache.
    static constexpr std::size_t Batch = 16;

    static void Trees(std::span<const std::shared_ptr<GameObject>> roots);
};

}
