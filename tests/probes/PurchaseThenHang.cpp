// Runs the game headless on a data folder, buys one upgrade through the game's own code inside a
// frame, reports when that frame has ended, then keeps running until it is killed.
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "game/core/StringConstants.h"
#include "game/managers/UpgradeManager.h"
#include "tests/support/GameWorld.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        return 2;
    }
    TestSupport::GameWorld world{std::filesystem::path(argv[1])};
    Engine::Preferences::SetInt("FirstTime", 0);
    world.LoadMainScene();

    bool bought = false;
    world.Runtime().MainThread().Post([&bought] {
        bought = Managers::UpgradeManager::Instance()->TryPurchase(Core::StringConstants::Hero, Core::StringConstants::Damage, false);
    });
    const int reporter = world.Runtime().AddPhaseHandler(Engine::FramePhase::Render, [&bought] {
        if (bought) {
            std::printf("purchased\n");
            std::fflush(stdout);
        }
    });
    world.Step();
    world.Runtime().RemovePhaseHandler(reporter);
    for (;;) {
        ::pause();
    }
}
