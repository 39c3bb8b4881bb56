#pragma once

#include "game/managers/RegistryId.h"

#include <cstdint>
#include <vector>

namespace Characters {
class Unit;
}

namespace Battle {

// The short waits of the battle (attack cooldowns, damage flashes, the end of a burn's particles) as
// plain timers instead of routines, so that a frame allocates nothing for them. Each resumes as a
// routine's wait of the same length would: not before the next frame, once the scaled time is due, at
// the point of the frame where routines resume. A timer is bound to its unit's registration and is
// dropped unseen once the unit has left.
class BattleTimers {
public:
    enum class Kind { AttackCooldown, DamageFlash, BurnParticles };

    struct Timer {
        Kind kind;
        Characters::Unit* unit;
        Managers::RegistryId entry;
        double deadline;
        std::int64_t armedFrame;
    };

    void Start(Kind kind, Characters::Unit& unit, Managers::RegistryId entry, double now, std::int64_t frame,
               double seconds)
    {
        _timers.push_back({kind, &unit, entry, now + seconds, frame});
    }

    // Calls resume(timer) for each due timer, in the order they were started; isLive(entry) tells
    // whether the timer's unit is still there. Timers started meanwhile wait for a later call.
    template <class IsLive, class Resume>
    void ResumeDue(double now, std::int64_t frame, IsLive&& isLive, Resume&& resume)
    {
        const std::size_t count = _timers.size();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Timer timer = _timers[i];
            if (!isLive(timer.entry)) {
                continue;
            }
            if (frame > timer.armedFrame && now >= timer.deadline) {
                resume(timer);
                continue;
            }
            _timers[kept++] = timer;
        }
        // Keep what resume started, behind the waiting ones.
        std::size_t write = kept;
        for (std::size_t i = count; i < _timers.size(); ++i) {
            _timers[write++] = _timers[i];
        }
        _timers.resize(write);
    }

    [[nodiscard]] std::size_t Count() const { return _timers.size(); }

private:
    std::vector<Timer> _timers;
};

}
