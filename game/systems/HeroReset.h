#pragma once

namespace Systems {

// What both level creators do to close a battle: energy back to its start, the hero's colour back to white.
struct HeroReset {
    HeroReset() = delete;

    static void AfterBattle();
};

}
