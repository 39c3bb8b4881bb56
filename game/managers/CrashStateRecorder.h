#pragma once

#include <cstdint>

namespace Engine {
class CrashReporting;
}

namespace Managers {

// Keeps the crash reporter's copy of the game state current: the game state, the level reached on
// both tracks, the wallet and the running level's gold. The text is rebuilt only when one changes.
class CrashStateRecorder {
public:
    void Refresh(Engine::CrashReporting& reporting);

private:
    struct Snapshot {
        std::int32_t gameState = -1;
        int level = 0;
        int bossLevel = 0;
        double wallet = -1.0;
        double levelGold = -1.0;

        bool operator==(const Snapshot&) const = default;
    };

    Snapshot _last;
    bool _written = false;
};

}
