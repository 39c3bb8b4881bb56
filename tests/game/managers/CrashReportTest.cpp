/*
 * Crashes a helper program on purpose and checks the report it leaves behind. Each case runs the
 * probe as a child process on a fresh temporary folder, waits until it says that it is armed, and
 * then compares the signal that ended it and the text of its report. The crash needs a process of
 * its own, since it would otherwise end the test run.
 */
#include "engine/platform/desktop/FileCrashReporting.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace GameTests {
namespace {

// A signal of 0 means that the probe ended without being killed by one.
struct ChildEnd {
    bool armed = false;
    int signal = 0;
};

// Runs the crash probe on the folder and waits for it to end.
ChildEnd RunProbe(const std::filesystem::path& folder, const std::string& how)
{
    TestSupport::ChildProcess probe(SKIRMISH_CRASH_PROBE, {folder.string(), how});
    ChildEnd end;
    end.armed = probe.Started() && probe.WaitForLine("armed");
    const int status = probe.Wait();
    // WTERMSIG has a meaning only when a signal ended the process.
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

std::vector<std::string> Reports(const std::filesystem::path& folder)
{
    std::vector<std::string> reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(Engine::FileCrashReporting::FilePrefix)) {
            std::ifstream file(entry.path());
            std::ostringstream text;
            text << file.rdbuf();
            reports.push_back(text.str());
        }
    }
    return reports;
}

struct CrashCase {
    std::string how;
    int signal;
    std::string error;
};

class CrashReportTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashReportTest, ACrashWritesOneReportWithTheErrorABacktraceAndTheGameStateBeforeTheProcessEnds)
{
    TestSupport::TempFolder folder;
    const ChildEnd end = RunProbe(folder.Path(), GetParam().how);
    // Without the armed line, the signal and the reports would say nothing about the crash
    // handling.
    ASSERT_TRUE(end.armed);
    EXPECT_EQ(end.signal, GetParam().signal);

    const auto reports = Reports(folder.Path());
    ASSERT_EQ(reports.size(), 1u);
    const std::string& report = reports[0];
    EXPECT_NE(report.find("Error: " + GetParam().error), std::string::npos) << report;
    EXPECT_NE(report.find("Game state:\ngameState=0 level=1 bossLevel=1 wallet=500 levelGold=0"), std::string::npos) << report;
    const auto backtrace = report.find("Backtrace:\n");
    ASSERT_NE(backtrace, std::string::npos);
    // The heading itself takes 11 characters, so at least 10 more have to follow it.
    EXPECT_GT(report.size(), backtrace + 20) << "the backtrace is empty";
}

// An uncaught exception ends in abort, hence SIGABRT in the second case.
INSTANTIATE_TEST_SUITE_P(Cases, CrashReportTest,
                         ::testing::Values(CrashCase{"signal", SIGSEGV, "fatal signal SIGSEGV"},
                                           CrashCase{"exception", SIGABRT, "uncaught error: the probe's battle state broke"}),
                         [](const ::testing::TestParamInfo<CrashCase>& info) { return info.param.how; });

}
}
