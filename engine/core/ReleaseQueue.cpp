/*
 * Frees waiting objects from the front by advancing _next, without shifting the rest.
 */
#include "engine/core/ReleaseQueue.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Engine {

// A backlog of 8000 releases max(512, 1000) = 1000; up to 4096 the minimum of 512 applies.
void ReleaseQueue::ReleaseFrameShare() { Release(std::max(PerFrame, Waiting() / 8)); }

void ReleaseQueue::ReleaseAll()
{
    // A destructor may hand over more; those go too.
    while (Waiting() > 0) {
        Release(Waiting());
    }
}

void ReleaseQueue::Release(std::size_t count)
{
    const std::size_t end = std::min(_waiting.size(), _next + count);
    for (; _next < end; ++_next) {
        _waiting[_next].reset();
    }
    if (_next == _waiting.size()) {
        _waiting.clear();
        _next = 0;
    }
}

}
