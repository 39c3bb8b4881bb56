#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;

// Destroyed objects that no list holds any more, waiting for their memory to be released, oldest first,
// from the frame after their destruction on. A frame releases a bounded share, so that clearing a crowd
// spreads the release over the frames after it instead of stalling one.
class ReleaseQueue {
public:
    // Released each frame at least; a larger backlog goes an eighth a frame, so it cannot grow for good.
    static constexpr std::size_t PerFrame = 512;

    ReleaseQueue() = default;
    ReleaseQueue(const ReleaseQueue&) = delete;
    ReleaseQueue& operator=(const ReleaseQueue&) = delete;

    void Take(std::shared_ptr<GameObject> object) { _waiting.push_back(std::move(object)); }
    // Moves the entries for which removed is true out of the list, keeping the others in order.
    template <class Removed>
    void TakeFrom(std::vector<std::shared_ptr<GameObject>>& list, Removed&& removed)
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (removed(*list[i])) {
                _waiting.push_back(std::move(list[i]));
            } else {
                if (kept != i) {
                    list[kept] = std::move(list[i]);
                }
                ++kept;
            }
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    }

    void ReleaseFrameShare();
    void ReleaseAll();
    [[nodiscard]] std::size_t Waiting() const { return _waiting.size() - _next; }

private:
    void Release(std::size_t count);

    std::vector<std::shared_ptr<GameObject>> _waiting;
    std::size_t _next = 0;
};

}
