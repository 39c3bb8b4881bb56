/*
 * Checks that a purchase is on disk once its frame has ended, even if the process gets no chance
 * to shut down. A separate probe program makes the purchase in a temporary folder and reports it
 * through a pipe; the test kills it and then loads the game from the same folder.
 */
#include "game/core/StringConstants.h"
#include "game/managers/GameManager.h"
#include "game/managers/UpgradeManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace GameTests {
namespace {

// Starts the probe, waits for its report line and kills it at once with SIGKILL.
bool RunProbeAndKill(const std::filesystem::path& folder)
{
    int output[2];
    if (::pipe(output) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The probe's standard output becomes the write end of the pipe, so its report arrives here.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string probe = SKIRMISH_PURCHASE_PROBE;
    const std::string folderText = folder.string();
    char* arguments[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(folderText.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        return false;
    }
    std::string line;
    char c = 0;
    // The parent has closed its own write end, so a probe that dies early ends the pipe and the
    // loop instead of blocking it. Newlines are dropped and earlier text is kept, so the report
    // must be the first thing printed.
    while (line != "purchased" && ::read(output[0], &c, 1) == 1) {
        line = c == '\n' ? line : line + c;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(output[0]);
    // Death by SIGKILL proves that the probe had not exited by itself and saved on the way out.
    return line == "purchased" && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(KilledProcessTest, APurchaseSurvivesAKillRightAfterItsFrame)
{
    TestSupport::TempFolder folder;
    ASSERT_TRUE(RunProbeAndKill(folder.Path()));

    TestSupport::GameWorld restarted(folder.Path());
    restarted.LoadMainScene();
    EXPECT_EQ(Managers::GameManager::Instance()->TotalPlayerCurrency(), 500.0 - 220.0);
    const auto* hero = Managers::UpgradeManager::Instance()->FindGroup(Core::StringConstants::Hero);
    EXPECT_EQ(hero->Find(Core::StringConstants::Damage)->CurrentLevel, 2);
}

}
}
