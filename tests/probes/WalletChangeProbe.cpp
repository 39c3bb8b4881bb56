// Runs the game headless on a data folder, changes the wallet one way through the game's own code
// inside a frame and reports when that frame has ended. Then it either quits the way the game does
// or keeps running until it is killed.
// Usage: WalletChangeProbe DATA_FOLDER purchase|coins|set|tester quit|hang
#include "engine/core/Runtime.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/prefs/Preferences.h"
#include "game/core/StringConstants.h"
#include "game/managers/GameManager.h"
#include "game/managers/UpgradeManager.h"
#include "tests/support/GameWorld.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    using Managers::GameManager;
    const std::map<std::string, std::function<bool()>> changes{
        {"purchase", [] { return Managers::UpgradeManager::Instance()->TryPurchase(Core::StringConstants::Hero, Core::StringConstants::Damage, false); }},
        {"coins", [] { GameManager::Instance()->AddCurrency(250.0, true); return true; }},
        {"set", [] { GameManager::Instance()->SetTotalCurrency(1234.5); return true; }},
        {"tester", [] { GameManager::Instance()->AddFromTest(250.0); return true; }},
    };
    const std::string ending = argc == 4 ? argv[3] : "";
    if (argc != 4 || !changes.contains(argv[2]) || (ending != "quit" && ending != "hang")) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER purchase|coins|set|tester quit|hang\n", argv[0]);
        return 2;
    }
    TestSupport::GameWorld world{std::filesystem::path(argv[1])};
    Engine::Preferences::SetInt("FirstTime", 0);
    world.LoadMainScene();

    bool changed = false;
    world.Runtime().MainThread().Post([&] { changed = changes.at(argv[2])(); });
    const int reporter = world.Runtime().AddPhaseHandler(Engine::FramePhase::Render, [&changed] {
        if (changed) {
            std::printf("changed\n");
            std::fflush(stdout);
        }
    });
    world.Step();
    world.Runtime().RemovePhaseHandler(reporter);
    if (ending == "quit") {
        Engine::AppLifecycle::OnQuit.Raise();
        return changed ? 0 : 1;
    }
    for (;;) {
        ::pause();
    }
}
