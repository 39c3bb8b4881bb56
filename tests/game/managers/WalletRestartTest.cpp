#include "game/core/StringConstants.h"
#include "game/managers/GameManager.h"
#include "game/managers/UpgradeManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>

namespace GameTests {
namespace {

struct WalletRestartCase {
    const char* name;
    const char* change;
    bool killed;
    double wallet;
};

// Starts the probe, waits for its report line, then kills it at once with SIGKILL or lets it quit.
// True when the report came and the probe ended the expected way.
bool RunProbe(const std::filesystem::path& folder, const WalletRestartCase& c)
{
    TestSupport::ChildProcess probe(SKIRMISH_WALLET_PROBE, {folder.string(), c.change, c.killed ? "hang" : "quit"});
    if (!probe.Started() || !probe.WaitForLine("changed")) {
        return false;
    }
    if (c.killed) {
        probe.Kill(SIGKILL);
    }
    const int status = probe.Wait();
    return c.killed ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL : WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class WalletRestartTest : public ::testing::TestWithParam<WalletRestartCase> {};

// Each kind of change reaches the disk by the end of its frame: a kill right after it loses nothing.
TEST_P(WalletRestartTest, TheWalletSurvivesAQuitAndAKillRightAfterTheChange)
{
    const WalletRestartCase& c = GetParam();
    TestSupport::TempFolder folder;
    ASSERT_TRUE(RunProbe(folder.Path(), c));

    TestSupport::GameWorld restarted(folder.Path());
    restarted.LoadMainScene();
    EXPECT_EQ(Managers::GameManager::Instance()->TotalPlayerCurrency(), c.wallet);
    if (std::string(c.change) == "purchase") {
        const auto* hero = Managers::UpgradeManager::Instance()->FindGroup(Core::StringConstants::Hero);
        EXPECT_EQ(hero->Find(Core::StringConstants::Damage)->CurrentLevel, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, WalletRestartTest,
                         ::testing::Values(WalletRestartCase{"PurchaseQuit", "purchase", false, 280.0},
                                           WalletRestartCase{"PurchaseKill", "purchase", true, 280.0},
                                           WalletRestartCase{"FlyingCoinsQuit", "coins", false, 750.0},
                                           WalletRestartCase{"FlyingCoinsKill", "coins", true, 750.0},
                                           WalletRestartCase{"SetQuit", "set", false, 1234.5},
                                           WalletRestartCase{"SetKill", "set", true, 1234.5},
                                           WalletRestartCase{"TesterQuit", "tester", false, 750.0},
                                           WalletRestartCase{"TesterKill", "tester", true, 750.0}),
                         [](const auto& info) { return info.param.name; });

}
}
