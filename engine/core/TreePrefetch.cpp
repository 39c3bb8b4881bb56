/*
 * Issues cache prefetches for object trees, breadth first, without changing them. Each level takes
 * two passes: one requests the component and child arrays, the next reads those arrays to request
 * the components and the child objects that form the following level.
 */
#include "engine/core/TreePrefetch.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <array>

namespace Engine {
namespace {

constexpr std::size_t CacheLine = 64;
// A component's own fields and the start of its class's: what the disable and destroy hooks read first.
constexpr std::size_t ComponentBytes = 3 * CacheLine;
// Bounds the fixed arrays for one level. Objects beyond it are left out along with their subtrees,
// which costs only the hint.
constexpr std::size_t LevelCapacity = 128;

void Lines(const void* start, std::size_t bytes)
{
    const char* bytesStart = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) {
        // A prefetch does not fault on a bad address, so the range may run past the end of a small
        // component.
        __builtin_prefetch(bytesStart + offset);
    }
}

template <class Entry>
void ListOf(const std::vector<Entry>& list)
{
    if (!list.empty()) {
        Lines(list.data(), list.size() * sizeof(Entry));
    }
}

}

void TreePrefetch::Trees(std::span<const std::shared_ptr<GameObject>> roots)
{
    std::array<const GameObject*, LevelCapacity> level{};
    std::array<const GameObject*, LevelCapacity> next{};
    std::size_t count = 0;
    for (const auto& root : roots) {
        if (count == LevelCapacity) {
            break;
        }
        level[count++] = root.get();
        Lines(root.get(), sizeof(GameObject));
    }
    while (count > 0) {
        // Kept apart from the next loop so that the array requests are all under way before the
        // first array is read.
        for (std::size_t i = 0; i < count; ++i) {
            ListOf(level[i]->Components());
            ListOf(level[i]->Children());
        }
        std::size_t nextCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            for (const auto& component : level[i]->Components()) {
                Lines(component.get(), ComponentBytes);
            }
            for (const auto& child : level[i]->Children()) {
                if (nextCount < LevelCapacity) {
                    next[nextCount++] = child.get();
                    Lines(child.get(), sizeof(GameObject));
                }
            }
        }
        level = next;
        count = nextCount;
    }
}

}
