/*
 * Hands out component class ids from 0 up, distinct even across threads.
 */
#include "engine/core/ComponentClass.h"

#include <atomic>

namespace Engine::Detail {

std::uint32_t NextComponentClassId()
{
    static std::atomic<std::uint32_t> next = 0;
    return next.fetch_add(1, std::memory_order_relaxed);
}

}
