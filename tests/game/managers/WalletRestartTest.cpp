#include "game/core/StringConstants.h"
#include "game/managers/GameManager.h"
#include "game/managers/UpgradeManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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
    int output[2];
    if (::pipe(output) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string probe = SKIRMISH_WALLET_PROBE;
    std::string arguments[] = {probe, folder.string(), c.change, c.killed ? "hang" : "quit"};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        return false;
    }
    std::string line;
    char character = 0;
    while (line != "changed" && ::read(output[0], &character, 1) == 1) {
        line = character == '\n' ? line : line + character;
    }
    if (c.killed) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(output[0]);
    const bool ended = c.killed ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return line == "changed" && ended;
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
