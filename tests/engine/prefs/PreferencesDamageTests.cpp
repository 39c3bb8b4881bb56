/*
 * Checks how the preferences store recovers when its main file or backup is damaged, missing,
 * unreadable or too large. A table of broken main files is crossed with three backup states, and
 * each pair runs through one test that opens the store, looks at the value, the log and the files
 * put aside, then saves and opens again. The tests after the table set up their own files for
 * cases that do not fit it. Stores are closed before the folder is opened again, so the later one
 * sees only what reached the disk.
 */
#include "engine/prefs/PreferencesStore.h"

#include "tests/engine/prefs/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Engine::LogLevel;
using Engine::PreferencesStore;
using nlohmann::json;
using PrefsTest::Document;
using PrefsTest::FilesStartingWith;
using PrefsTest::CountLogged;
using TestSupport::LogCapture;
using PrefsTest::ReadFile;
using PrefsTest::TempFolder;
using PrefsTest::WriteFile;

// The three numbers must differ, because the coin count read back tells which file was loaded: 41
// for the main file, 7 for the backup, -1 for neither.
constexpr int Missing = -1;
constexpr int CoinsInMainFile = 41;
constexpr int CoinsInBackup = 7;

std::string GoodFile(int coins)
{
    return Document({{"Coins", {{"type", "int"}, {"value", coins}}}, {"Name", {{"type", "string"}, {"value", "player"}}}});
}

// Edits the finished text instead of building a new document, so a checksum already in it is not
// computed again. The text must contain the old number in exactly this spelling: if find fails,
// replace throws std::out_of_range.
std::string WithCoinsText(const std::string& text, int from, int to)
{
    auto result = text;
    const std::string original = "\"value\": " + std::to_string(from);
    result.replace(result.find(original), original.size(), "\"value\": " + std::to_string(to));
    return result;
}

struct DamageCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string contents;
    // A folder in place of the file stands for a file that cannot be read.
    bool unreadable = false;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the bytes
// of the struct.
void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

// Each row gives one reason to refuse a file: broken text, a wrong shape, a value that does not
// fit its declared type, or a version that is not accepted. 4294967296 is 2 to the 32nd, too wide
// for a 32-bit int, and 1e300 is far past the largest float, about 3.4e38. The last row's string
// is a megabyte by itself, so the JSON around it takes the file over that size. Rows refused only
// for their version still hold 41, so accepting one would show in the coin count.
std::vector<DamageCase> DamageCases()
{
    const auto good = GoodFile(CoinsInMainFile);
    return {
        {"Empty", ""},
        {"Truncated", good.substr(0, good.size() / 2)},
        {"BadChecksum", WithCoinsText(good, CoinsInMainFile, 999)},
        {"NotJson", "Coins=41\n"},
        {"NotADocument", "[1, 2, 3]"},
        {"EntriesNotAnObject", Document(json::array({1, 2}))},
        {"ChecksumMissing", json{{"version", 1}, {"entries", json::object()}}.dump()},
        {"IntHoldsText", Document({{"Coins", {{"type", "int"}, {"value", "41"}}}})},
        {"IntTooWide", Document({{"Coins", {{"type", "int"}, {"value", 4294967296LL}}}})},
        {"FloatHoldsText", Document({{"Speed", {{"type", "float"}, {"value", "fast"}}}})},
        {"FloatTooLarge", Document({{"Speed", {{"type", "float"}, {"value", 1e300}}}})},
        {"StringHoldsNumber", Document({{"Name", {{"type", "string"}, {"value", 5}}}})},
        {"UnknownType", Document({{"Coins", {{"type", "bool"}, {"value", true}}}})},
        {"EntryNotTyped", Document({{"Coins", 41}})},
        {"NewerVersion", Document({{"Coins", {{"type", "int"}, {"value", 41}}}}, 2)},
        {"VersionAsText", Document({{"Coins", {{"type", "int"}, {"value", 41}}}}, "1")},
        {"InvalidUtf8", "{\"version\":1,\"entries\":{\"\xFF\":{}},\"checksum\":\"\"}"},
        {"Unreadable", "", true},
        {"LargerThanAMegabyte", Document({{"Name", {{"type", "string"}, {"value", std::string(1024 * 1024, 'x')}}}})},
    };
}

enum class Backup { Good, None, Damaged };

std::string BackupName(Backup backup)
{
    switch (backup) {
    case Backup::Good: return "GoodBackup";
    case Backup::None: return "NoBackup";
    case Backup::Damaged: return "DamagedBackup";
    }
    return "?";
}

void PrintTo(Backup backup, std::ostream* out) { *out << BackupName(backup); }

class DamagedPreferencesTest : public ::testing::TestWithParam<std::tuple<DamageCase, Backup>> {
protected:
    [[nodiscard]] std::filesystem::path FilePath() const { return _folder.Path() / "preferences.json"; }
    [[nodiscard]] std::filesystem::path BackupPath() const { return _folder.Path() / "preferences.json.bak"; }

    TempFolder _folder;
};

TEST_P(DamagedPreferencesTest, LoadsTheBackupOrDefaultsAndKeepsTheDamagedFile)
{
    const auto& [damage, backup] = GetParam();
    if (damage.unreadable) {
        std::filesystem::create_directory(FilePath());
    } else {
        WriteFile(FilePath(), damage.contents);
    }
    // The damaged backup is an object cut off before its closing brace.
    const std::string backupText = backup == Backup::Good ? GoodFile(CoinsInBackup) : "{\"version\": 1";
    if (backup != Backup::None) {
        WriteFile(BackupPath(), backupText);
    }
    // The main file is broken in every row, so 41 is never expected: a good backup gives 7, and
    // otherwise the caller's default comes back.
    const int expectedCoins = backup == Backup::Good ? CoinsInBackup : Missing;

    {
        // The capture must exist before the store, because the damage is logged while the store is
        // being constructed.
        LogCapture log;
        PreferencesStore store(_folder.Path());
        EXPECT_EQ(store.GetInt("Coins", Missing), expectedCoins);
        EXPECT_EQ(CountLogged(log, LogLevel::Error, FilePath().string() + " is damaged"), 1);
        if (backup == Backup::Damaged) {
            EXPECT_EQ(CountLogged(log, LogLevel::Error, BackupPath().string() + " is damaged"), 1);
        }

        const auto kept = FilesStartingWith(_folder.Path(), "preferences.json.damaged-");
        // A fatal assertion, since front() on an empty list below would be undefined.
        ASSERT_EQ(kept.size(), 1U);
        if (damage.unreadable) {
            EXPECT_TRUE(std::filesystem::is_directory(kept.front()));
        } else {
            EXPECT_EQ(ReadFile(kept.front()), damage.contents);
        }
        if (backup == Backup::Damaged) {
            // The earlier search cannot match this file, as its name goes on with "bak" where that
            // prefix has "damaged-".
            const auto keptBackup = FilesStartingWith(_folder.Path(), "preferences.json.bak.damaged-");
            ASSERT_EQ(keptBackup.size(), 1U);
            EXPECT_EQ(ReadFile(keptBackup.front()), backupText);
        }

        // None of the prepared files has this key, so reading 3 after reopening proves that this
        // save reached the disk.
        store.SetInt("Level", 3);
        ASSERT_TRUE(store.Save());
    }

    // The first save after the damage must leave the good backup as it was.
    if (backup == Backup::Good) {
        EXPECT_EQ(ReadFile(BackupPath()), backupText);
    }
    PreferencesStore reopened(_folder.Path());
    // The recovered coins must have been written along with the new key, not just held in memory
    // by the first store.
    EXPECT_EQ(reopened.GetInt("Coins", Missing), expectedCoins);
    EXPECT_EQ(reopened.GetInt("Level"), 3);
    // Still one file: neither the save nor the second opening put anything else aside.
    EXPECT_EQ(FilesStartingWith(_folder.Path(), "preferences.json.damaged-").size(), 1U);
}

// The 19 rows times three backup states give 57 tests, with names such as Truncated_NoBackup.
INSTANTIATE_TEST_SUITE_P(Table, DamagedPreferencesTest,
    ::testing::Combine(::testing::ValuesIn(DamageCases()), ::testing::Values(Backup::Good, Backup::None, Backup::Damaged)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + BackupName(std::get<1>(info.param)); });

class PreferencesRecoveryTest : public ::testing::Test {
protected:
    [[nodiscard]] std::filesystem::path FilePath() const { return _folder.Path() / "preferences.json"; }
    [[nodiscard]] std::filesystem::path BackupPath() const { return _folder.Path() / "preferences.json.bak"; }

    TempFolder _folder;
};

TEST_F(PreferencesRecoveryTest, AMissingMainFileIsRestoredFromTheBackup)
{
    WriteFile(BackupPath(), GoodFile(CoinsInBackup));
    LogCapture log;
    {
        PreferencesStore store(_folder.Path());
        EXPECT_EQ(store.GetInt("Coins"), CoinsInBackup);
        // Restoring from a good backup counts as a warning, not as damage, so no error may be
        // logged.
        EXPECT_EQ(CountLogged(log, LogLevel::Warning, "restored from the backup"), 1);
        EXPECT_EQ(CountLogged(log, LogLevel::Error), 0);
    }
    EXPECT_EQ(PreferencesStore(_folder.Path()).GetInt("Coins"), CoinsInBackup);
    // The restore has to leave the backup in place with its text unchanged, or a later failure
    // would have nothing to fall back on.
    EXPECT_EQ(ReadFile(BackupPath()), GoodFile(CoinsInBackup));
}

TEST_F(PreferencesRecoveryTest, AGoodMainFileWinsOverTheBackup)
{
    WriteFile(FilePath(), GoodFile(CoinsInMainFile));
    WriteFile(BackupPath(), GoodFile(CoinsInBackup));
    LogCapture log;
    EXPECT_EQ(PreferencesStore(_folder.Path()).GetInt("Coins"), CoinsInMainFile);
    EXPECT_EQ(CountLogged(log, LogLevel::Error) + CountLogged(log, LogLevel::Warning), 0);
}

// Runs the body in a child process as a user that is not root (root may read any file), and returns
// what the body wrote to the pipe; empty when the child could not run as such a user.
std::string RunAsOrdinaryUser(const std::function<std::string()>& body)
{
    int output[2];
    if (::pipe(output) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    // The child leaves through _exit, so the copies of the fixture and its temporary folder that
    // fork gave it are not torn down; the parent still needs that folder.
    if (child == 0) {
        ::close(output[0]);
        constexpr uid_t Nobody = 65534;
        // The group is changed first, because a process that has given up root may no longer
        // change its groups. Setting the real, effective and saved ids together leaves no way back
        // to root.
        const bool ordinary = ::geteuid() != 0 || (::setresgid(Nobody, Nobody, Nobody) == 0 && ::setresuid(Nobody, Nobody, Nobody) == 0);
        const std::string report = ordinary ? body() : std::string();
        (void)!::write(output[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(output[1]);
    std::string report;
    char buffer[256];
    // read returns 0 only when every write end is closed, which is why the parent closes its own
    // copy first. Reading before waitpid also keeps a long report from blocking the child on a
    // full pipe.
    for (ssize_t count; (count = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return report;
}

// A main file the player may not read (one written by another user) is no damage: it stays where it
// is, untouched, and the store lives in the backup meanwhile.
TEST_F(PreferencesRecoveryTest, AMainFileThisUserMayNotReadStaysAndTheBackupCarriesOn)
{
    const std::string mainText = GoodFile(CoinsInMainFile);
    WriteFile(FilePath(), mainText);
    WriteFile(BackupPath(), GoodFile(CoinsInBackup));
    namespace fs = std::filesystem;
    // The other user must be able to enter the folder and create files in it, or the save in the
    // child would fail.
    fs::permissions(_folder.Path(), fs::perms::all);
    fs::permissions(BackupPath(), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    // With no rights at all even the owner is refused, so the case also holds when the suite does
    // not run as root.
    fs::permissions(FilePath(), fs::perms::none);

    // Failed expectations inside the child would be lost to the parent, so the outcome travels
    // back as text and is checked there.
    const std::string report = RunAsOrdinaryUser([this] {
        LogCapture log;
        std::string result;
        {
            PreferencesStore store(_folder.Path());
            result += std::to_string(store.GetInt("Coins", Missing));
            result += CountLogged(log, LogLevel::Error, "is not readable") == 1 ? " said" : " silent";
            store.SetInt("Coins", 99);
            result += store.Save() ? " saved" : " unsaved";
        }
        // The first store is closed by now. The main file cannot be read, so 99 can come only from
        // what was saved beside it.
        result += " " + std::to_string(PreferencesStore(_folder.Path()).GetInt("Coins", Missing));
        return result;
    });
    // The parent needs its read permission back to compare the text below.
    fs::permissions(FilePath(), fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_FALSE(report.empty()) << "no user other than root could be taken on";
    EXPECT_EQ(report, std::to_string(CoinsInBackup) + " said saved 99");
    EXPECT_EQ(ReadFile(FilePath()), mainText);
    EXPECT_TRUE(FilesStartingWith(_folder.Path(), "preferences.json.damaged-").empty());
}

// Growing past what a load accepts would lose everything at the next start; the save is refused instead.
TEST_F(PreferencesRecoveryTest, AStoreTooLargeForAFileIsNotWritten)
{
    LogCapture log;
    {
        PreferencesStore store(_folder.Path());
        store.SetInt("Coins", CoinsInMainFile);
        ASSERT_TRUE(store.Save());
        // The name alone has as many bytes as a file may have, so the JSON around it pushes the
        // document over the limit.
        store.SetString("Name", std::string(PreferencesStore::MaxFileBytes, 'x'));
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(CountLogged(log, LogLevel::Error, "more than"), 1);
        // Without the long name the contents fit again, so closing the store does not run into the
        // limit a second time.
        store.DeleteKey("Name");
    }
    PreferencesStore reopened(_folder.Path());
    EXPECT_EQ(reopened.GetInt("Coins", Missing), CoinsInMainFile);
    EXPECT_FALSE(reopened.HasKey("Name"));
}

TEST_F(PreferencesRecoveryTest, DamageOnTwoRunsKeepsBothDamagedFiles)
{
    // The two stores open moments apart in the same process, so the part of the name after the
    // prefix has to differ even then, or the second file would replace the first.
    WriteFile(FilePath(), "first");
    (void)PreferencesStore(_folder.Path());
    WriteFile(FilePath(), "second");
    (void)PreferencesStore(_folder.Path());
    EXPECT_EQ(FilesStartingWith(_folder.Path(), "preferences.json.damaged-").size(), 2U);
}

}
