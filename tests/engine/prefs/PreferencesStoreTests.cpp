/*
 * Checks the preferences store in ordinary use, plus saves that fail and text it refuses. The
 * fixture keeps one temporary folder, and closing a store and opening another on it stands for a
 * restart of the game. A shared table of entries is written by one helper and checked by another,
 * first in memory and then again from disk. Other tests compare the main file and its backup byte
 * for byte to follow how saves move from one to the other.
 */
#include "engine/prefs/PreferencesStore.h"

#include "tests/engine/prefs/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <variant>

namespace {

using Engine::LogLevel;
using Engine::PreferencesStore;
using Engine::PreferenceValue;
using PrefsTest::CountLogged;
using TestSupport::LogCapture;
using PrefsTest::ReadFile;
using PrefsTest::TempFolder;

// The type held by the variant decides which setter writes the entry and which getter must return
// it.
struct StoredEntry {
    std::string key;
    PreferenceValue value;
};

const std::vector<StoredEntry>& RoundTripEntries()
{
    // NaN and the infinities have no JSON number form, so they need a representation of their own
    // in the file. The text with a NUL passes its length, since the literal alone would end at the
    // NUL. The word with an accent is split in two because a hex escape would otherwise swallow
    // the "c" that follows as another digit.
    static const std::vector<StoredEntry> entries{
        {"CurrentLevel", std::int32_t{12}},
        {"IntMax", std::numeric_limits<std::int32_t>::max()},
        {"IntMin", std::numeric_limits<std::int32_t>::min()},
        {"Negative", std::int32_t{-1}},
        {"EnemyStatIncrease_Level_7", 0.1f},
        {"NegativeZero", -0.0f},
        {"SmallestSubnormal", std::numeric_limits<float>::denorm_min()},
        {"FloatMax", std::numeric_limits<float>::max()},
        {"FloatLowest", std::numeric_limits<float>::lowest()},
        {"Odd", 123456.789f},
        {"NaN", std::numeric_limits<float>::quiet_NaN()},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"NegativeInfinity", -std::numeric_limits<float>::infinity()},
        {"PlayerCurrency", std::string("1234.5")},
        {"TutorialState", std::string(R"({"step":3,"done":false,"note":"say \"hi\"\n\\"})")},
        {"Empty", std::string()},
        {"Unicode", std::string("Sp\xC3\xA9" "cial \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAE")},
        {"EmbeddedNul", std::string("a\0b", 3)},
        {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 with \"quotes\"\t", std::int32_t{5}},
        {"", std::string("empty key")},
    };
    return entries;
}

void Store(PreferencesStore& store, const StoredEntry& entry)
{
    std::visit(
        [&](const auto& value) {
            using Type = std::decay_t<decltype(value)>;
            // The branches are chosen at compile time, as a string passed to SetInt would not
            // compile. Whatever type is left over goes to SetString.
            if constexpr (std::is_same_v<Type, std::int32_t>) {
                store.SetInt(entry.key, value);
            } else if constexpr (std::is_same_v<Type, float>) {
                store.SetFloat(entry.key, value);
            } else {
                store.SetString(entry.key, value);
            }
        },
        entry.value);
}

// The entry reads back with its own getter, bit for bit, and every other getter gives its default.
void ExpectStored(const PreferencesStore& store, const StoredEntry& entry)
{
    SCOPED_TRACE("key \"" + entry.key + "\"");
    EXPECT_TRUE(store.HasKey(entry.key));
    const bool isInt = std::holds_alternative<std::int32_t>(entry.value);
    const bool isFloat = std::holds_alternative<float>(entry.value);
    if (isInt) {
        // The defaults 77, 7.5 and "fallback" appear nowhere in the table, so a lost value cannot
        // pass for a stored one.
        EXPECT_EQ(store.GetInt(entry.key, 77), std::get<std::int32_t>(entry.value));
    } else {
        EXPECT_EQ(store.GetInt(entry.key, 77), 77);
    }
    if (isFloat) {
        // NaN never equals itself and negative zero equals zero, so only the bits show whether the
        // float came back unchanged.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(entry.key, 7.5f)), std::bit_cast<std::uint32_t>(std::get<float>(entry.value)));
    } else {
        // Numbers are not converted between types: an int of 12 read as a float gives the default,
        // not 12.0.
        EXPECT_EQ(store.GetFloat(entry.key, 7.5f), 7.5f);
    }
    if (!isInt && !isFloat) {
        EXPECT_EQ(store.GetString(entry.key, "fallback"), std::get<std::string>(entry.value));
    } else {
        EXPECT_EQ(store.GetString(entry.key, "fallback"), "fallback");
    }
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    [[nodiscard]] std::unique_ptr<PreferencesStore> Open() const { return std::make_unique<PreferencesStore>(_folder.Path()); }
    [[nodiscard]] std::filesystem::path FilePath() const { return _folder.Path() / "preferences.json"; }
    [[nodiscard]] std::filesystem::path BackupPath() const { return _folder.Path() / "preferences.json.bak"; }

    TempFolder _folder;
};

TEST_F(PreferencesStoreTest, EveryTypeAndTextRoundTripsThroughTheDisk)
{
    {
        auto store = Open();
        for (const auto& entry : RoundTripEntries()) {
            Store(*store, entry);
        }
        // Checked before the save as well, so that a failure seen only after reopening points to
        // the file format.
        for (const auto& entry : RoundTripEntries()) {
            ExpectStored(*store, entry);
        }
        ASSERT_TRUE(store->Save());
    }
    auto reopened = Open();
    for (const auto& entry : RoundTripEntries()) {
        ExpectStored(*reopened, entry);
    }
}

TEST_F(PreferencesStoreTest, AbsentKeysGiveTheDefaults)
{
    auto store = Open();
    EXPECT_FALSE(store->HasKey("CurrentLevel"));
    EXPECT_EQ(store->GetInt("CurrentLevel", 1), 1);
    EXPECT_EQ(store->GetFloat("CurrentLevel", 0.25f), 0.25f);
    EXPECT_EQ(store->GetString("CurrentLevel", "500"), "500");
}

TEST_F(PreferencesStoreTest, WritingAnotherTypeReplacesTheValue)
{
    {
        auto store = Open();
        store->SetInt("Key", 3);
        // A key has one value of one type, so the text removes the number instead of standing
        // beside it.
        store->SetString("Key", "text");
        ASSERT_TRUE(store->Save());
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("Key", -1), -1);
    EXPECT_EQ(reopened->GetString("Key"), "text");
}

TEST_F(PreferencesStoreTest, NegativeZeroReplacesZero)
{
    auto store = Open();
    store->SetFloat("Value", 0.0f);
    // The two zeros compare equal, so a setter that skipped equal values by == would lose this
    // change.
    store->SetFloat("Value", -0.0f);
    EXPECT_TRUE(std::signbit(store->GetFloat("Value", 1.0f)));
}

TEST_F(PreferencesStoreTest, DeletionsPersistAcrossReopen)
{
    {
        auto store = Open();
        store->SetInt("A", 1);
        store->SetFloat("B", 2.0f);
        store->SetString("C", "3");
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Open();
        store->DeleteKey("B");
        // Deleting a key that was never stored is allowed and does not stop the save.
        store->DeleteKey("NeverStored");
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("A"), 1);
        EXPECT_FALSE(store->HasKey("B"));
        EXPECT_EQ(store->GetString("C"), "3");
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("A"));
        ASSERT_TRUE(store->Save());
    }
    // A file without entries is valid and must not be taken for damage, which would bring the
    // deleted keys back from the backup.
    auto reopened = Open();
    EXPECT_FALSE(reopened->HasKey("A"));
    EXPECT_FALSE(reopened->HasKey("C"));
    // The emptied store is a deliberate state, yet the generation before it is still recoverable.
    std::filesystem::create_directories(_folder.Path() / "backup-view");
    // A store looks for preferences.json, so the backup is copied under that name into a folder of
    // its own and opened like any other store.
    std::filesystem::copy_file(BackupPath(), _folder.Path() / "backup-view" / "preferences.json");
    EXPECT_EQ(PreferencesStore(_folder.Path() / "backup-view").GetString("C"), "3");
}

TEST_F(PreferencesStoreTest, ASaveTurnsTheOldFileIntoTheBackup)
{
    auto store = Open();
    store->SetInt("Coins", 1);
    ASSERT_TRUE(store->Save());
    const auto first = ReadFile(FilePath());
    // The first save has no earlier file to keep, so no backup appears yet.
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));

    store->SetInt("Coins", 2);
    ASSERT_TRUE(store->Save());
    const auto second = ReadFile(FilePath());
    EXPECT_EQ(ReadFile(BackupPath()), first);
    EXPECT_NE(second, first);
    EXPECT_EQ(PreferencesStore(_folder.Path()).GetInt("Coins"), 2);

    // Saving unchanged contents must not push the older generation out of the backup.
    store->SetInt("Coins", 2);
    ASSERT_TRUE(store->Save());
    // Going to 3 and back to 2 makes real changes but ends on the contents already saved. A flag
    // that merely notes a change would not be enough to leave the backup alone.
    store->SetInt("Coins", 3);
    store->SetInt("Coins", 2);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(ReadFile(BackupPath()), first);
    EXPECT_EQ(ReadFile(FilePath()), second);

    // Temporary files used while saving must be gone once the saves are done.
    EXPECT_TRUE(PrefsTest::FilesStartingWith(_folder.Path(), "preferences.json.tmp").empty());
}

TEST_F(PreferencesStoreTest, ClosingTheStoreWritesPendingChanges)
{
    // The temporary pointer dies at the end of this statement, which closes the store before the
    // next line opens the folder again. Save is never called.
    Open()->SetInt("Coins", 9);
    EXPECT_EQ(Open()->GetInt("Coins"), 9);
}

TEST_F(PreferencesStoreTest, AFailedSaveIsReportedAndRetriedLater)
{
    const auto blocked = _folder.Path() / "data";
    // A plain file in the folder's place blocks the save even for root, which permissions would
    // not do.
    PrefsTest::WriteFile(blocked, "a file where the folder should be");
    LogCapture log;
    PreferencesStore store(blocked);
    store.SetInt("Coins", 4);

    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasPendingChanges());
    // Both saves fail but the error is logged once, so repeated attempts do not flood the log.
    EXPECT_EQ(CountLogged(log, LogLevel::Error, "could not be saved"), 1);

    std::filesystem::remove(blocked);
    // The same store tries again with the change it kept, and the folder can now be created.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(PreferencesStore(blocked).GetInt("Coins"), 4);
}

TEST_F(PreferencesStoreTest, TextThatIsNotUtf8IsRefusedWithoutSpoilingTheSave)
{
    LogCapture log;
    auto store = Open();
    // The byte FF never occurs in UTF-8, and C3 opens a two-byte sequence that is not finished.
    // The first spoils a value and the second a key, hence two messages.
    store->SetString("Name", "\xFF\xFE");
    store->SetInt("\xC3", 1);
    store->SetInt("Valid", 2);
    EXPECT_FALSE(store->HasKey("Name"));
    EXPECT_FALSE(store->HasKey("\xC3"));
    EXPECT_EQ(CountLogged(log, LogLevel::Error, "not valid UTF-8"), 2);

    // The refused entries never entered the store, so the valid one can still be saved.
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Open()->GetInt("Valid"), 2);
}

}
