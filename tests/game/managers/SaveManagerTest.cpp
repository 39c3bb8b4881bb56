/*
 * Checks what the save manager writes to the preferences and how it reads entries that are
 * missing, malformed or out of range. Most tests put entries into the store, load the main scene
 * so that the managers take them up, and compare the values held in the game with the ones
 * expected. Some then save again to see whether an entry that could not be read survives. The rest
 * write and read records directly: enemy statistics, the tutorial state and the first-run flag.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/ui/Text.h"
#include "game/managers/DataManager.h"
#include "game/managers/MapManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/systems/BossLevelCreatorSystem.h"
#include "game/systems/LevelCreatorSystem.h"
#include "game/tutorial/TutorialState.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedLocale.h"
#include "tests/support/TempFolder.h"

#include <limits>
#include <string>

namespace GameTests {
namespace {

using Managers::SaveManager;
using UnitType = Characters::Unit::UnitType;

TEST(SaveManagerFreshStore, LoadsEveryDefault)
{
    TestSupport::GameWorld world;
    world.LoadMainScene();
    const auto& levels = *Systems::LevelCreatorSystem::Instance();
    struct IntCase {
        const char* name;
        int loaded;
        int expected;
    };
    // Some values are taken from the systems that loaded them and some straight from the save
    // manager, so both the reading and the handing over are covered.
    const IntCase cases[] = {
        {"level", levels.CurrentLevel, 1},
        {"formation level", levels.CurrentFormationLevel, 1},
        {"formation id", SaveManager::LoadFormationId(), -1},
        {"wins", SaveManager::LoadConsecutiveWins(), 0},
        {"defeats", SaveManager::LoadConsecutiveDefeats(), 0},
        {"boss level", Systems::BossLevelCreatorSystem::Instance()->currentBossLevel, 1},
        {"map", Managers::MapManager::Instance()->CurrentMapIndex, 0},
        {"ad skips", SaveManager::LoadAdSkipCount(), 0},
        {"upgrade level", SaveManager::LoadUpgradeLevel("hero", "damage"), 1},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(c.loaded, c.expected) << c.name;
    }
    const auto& save = *SaveManager::Instance();
    EXPECT_TRUE(save.isGameLoaded);
    EXPECT_TRUE(save.LoadFirstTime());
    EXPECT_FALSE(save.LoadTutorialState().has_value());
    EXPECT_EQ(Managers::GameManager::Instance()->TotalPlayerCurrency(), 500.0);
    EXPECT_EQ(Core::ObjectReferences::Instance()->coinText->GetText(), "500");
    // Nothing was stored, yet the index is there: loading the scene writes the map it starts with.
    EXPECT_EQ(Engine::Preferences::GetInt(SaveManager::MapIndexKey, -1), 0);
}

// One stored wallet text, the amount the game must hold after loading it, and whether the same
// text remains after saving an unchanged wallet.
struct WalletCase {
    const char* name;
    const char* stored;
    double loaded;
    bool keptAfterUnchangedSave;
};

class WalletTextTest : public ::testing::TestWithParam<WalletCase> {};

TEST_P(WalletTextTest, ReadsTheStoredWalletAndKeepsAnUnreadableOne)
{
    const WalletCase& c = GetParam();
    TestSupport::GameWorld world;
    Engine::Preferences::SetInt("FirstTime", 0);
    Engine::Preferences::SetString(SaveManager::PlayerCurrencyKey, c.stored);
    TestSupport::LogCapture log;
    world.LoadMainScene();
    auto& game = *Managers::GameManager::Instance();

    EXPECT_EQ(game.TotalPlayerCurrency(), c.loaded);
    // The wallet has not changed since loading. For an unreadable text this save must not put the
    // default of 500 over it.
    SaveManager::Instance()->SaveCurrency();
    EXPECT_EQ(Engine::Preferences::GetString(SaveManager::PlayerCurrencyKey) == c.stored, c.keptAfterUnchangedSave);
    // Selects the unreadable texts: the wallet is at its default although the store does not say
    // "500". "1234" loads as 1234 and skips this block.
    if (c.keptAfterUnchangedSave && c.loaded == 500.0 && std::string(c.stored) != "500") {
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "wallet"));
        // A real change ends the protection: 500 + 1 replaces the old text with "501".
        game.AddFromTest(1.0);
        SaveManager::Instance()->SaveCurrency();
        EXPECT_EQ(Engine::Preferences::GetString(SaveManager::PlayerCurrencyKey), "501");
    }
}

// "12,5" must be neither 12 nor 12.5, so a number followed by other text is refused as a whole.
// "inf" names a number but not a finite one. The long fraction keeps its text only if the amount
// is written with enough digits to tell it from 0.3.
INSTANTIATE_TEST_SUITE_P(Texts, WalletTextTest,
                         ::testing::Values(WalletCase{"Whole", "1234", 1234.0, true},
                                           WalletCase{"Fraction", "1234.5", 1234.5, true},
                                           WalletCase{"ManyDigits", "0.30000000000000004", 0.30000000000000004, true},
                                           WalletCase{"Letters", "abc", 500.0, true},
                                           WalletCase{"CommaDecimal", "12,5", 500.0, true},
                                           WalletCase{"Infinite", "inf", 500.0, true},
                                           WalletCase{"Empty", "", 500.0, true}),
                         [](const auto& info) { return info.param.name; });

TEST(SaveManagerWallet, RoundTripsExactlyWhateverTheLocale)
{
    TestSupport::TempFolder folder;
    // Set before either world exists, so both the writing and the reading run under a decimal
    // comma.
    TestSupport::ScopedLocale locale(TestSupport::CommaDecimalLocale);
    // Without such a locale the test would pass and prove nothing, so it fails here instead.
    ASSERT_TRUE(locale.Active()) << "no comma-decimal locale to run under";
    ASSERT_EQ(TestSupport::ScopedLocale::DecimalPoint(), ",");
    {
        TestSupport::GameWorld world(folder.Path());
        world.LoadMainScene();
        // Needs 17 significant digits; a shorter text would read back as a neighbouring value and
        // miss the exact comparison below.
        Managers::GameManager::Instance()->SetTotalCurrency(1234.5678901234567);
    }
    TestSupport::GameWorld restarted(folder.Path());
    restarted.LoadMainScene();
    EXPECT_EQ(Managers::GameManager::Instance()->TotalPlayerCurrency(), 1234.5678901234567);
}

class EnemyStatsTest : public MainSceneTest {};

TEST_F(EnemyStatsTest, OneStoredTypeLoadsAsTheOnlyEntry)
{
    // The gold worth of 9000000000 is beyond the 32-bit limit of 2147483647, and it is stored as
    // text.
    const Systems::EnemyUnitStats archer{80.0f, 25.5f, 1.75f, 9000000000LL};
    SaveManager::SaveEnemyStatsForLevel(12, {{UnitType::Archer, archer}});

    EXPECT_TRUE(Engine::Preferences::HasKey("EnemyStats_Level_12_UnitType_Archer_AttackCooldown"));
    EXPECT_EQ(Engine::Preferences::GetString("EnemyStats_Level_12_UnitType_Archer_UnitGoldWorth"), "9000000000");
    EXPECT_TRUE(SaveManager::HasEnemyStatsForLevel(12));
    EXPECT_FALSE(SaveManager::HasEnemyStatsForLevel(13));
    const auto loaded = SaveManager::LoadEnemyStatsForLevel(12);
    // Types that were never stored must not appear with default statistics, so the map holds one
    // entry and not one for each type.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.at(UnitType::Archer), archer);
}

TEST_F(EnemyStatsTest, IncompleteOrUnreadableEntriesAreTreatedAsAbsent)
{
    TestSupport::LogCapture log;
    SaveManager::SaveEnemyStatsForLevel(3, {{UnitType::Pawn, {100.0f, 20.0f, 1.5f, 10}}, {UnitType::Catapult, {150.0f, 60.0f, 4.0f, 80}}});
    // The pawn now lacks one of its four keys and the catapult has a gold worth that is no number.
    // Either flaw drops the whole entry, so nothing is left of the level.
    Engine::Preferences::DeleteKey("EnemyStats_Level_3_UnitType_Pawn_Attack");
    Engine::Preferences::SetString("EnemyStats_Level_3_UnitType_Catapult_UnitGoldWorth", "eighty");

    EXPECT_TRUE(SaveManager::LoadEnemyStatsForLevel(3).empty());
    EXPECT_FALSE(SaveManager::HasEnemyStatsForLevel(3));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Attack"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "gold worth"));
}

TEST_F(EnemyStatsTest, ClearingRemovesTheKeysOfEveryTypeAndTheIncrease)
{
    SaveManager::SaveEnemyStatsForLevel(5, {{UnitType::Pawn, {1.0f, 2.0f, 3.0f, 4}}, {UnitType::Boss, {5.0f, 6.0f, 7.0f, 8}}});
    SaveManager::SaveEnemyStatIncreaseForLevel(5, 0.25f);
    EXPECT_TRUE(SaveManager::HasEnemyStatIncreaseForLevel(5));
    EXPECT_FLOAT_EQ(SaveManager::LoadEnemyStatIncreaseForLevel(5), 0.25f);

    SaveManager::ClearEnemyStatsForLevel(5);
    SaveManager::ClearEnemyStatIncreaseForLevel(5);

    // Goes through all the types and not just the two stored, key by key, so that a single
    // leftover statistic is named in the failure.
    for (const auto type : Characters::Unit::AllUnitTypes) {
        for (const char* statistic : {"MaxHealth", "Attack", "AttackCooldown", "UnitGoldWorth"}) {
            const std::string key = "EnemyStats_Level_5_UnitType_" + std::string(Characters::Unit::ToString(type)) + "_" + statistic;
            EXPECT_FALSE(Engine::Preferences::HasKey(key)) << key;
        }
    }
    EXPECT_FALSE(SaveManager::HasEnemyStatIncreaseForLevel(5));
    // A cleared increase reads as 0, which a stored one could also be; the check for the key tells
    // them apart.
    EXPECT_EQ(SaveManager::LoadEnemyStatIncreaseForLevel(5), 0.0f);
}

// One stored entry and what becomes of it: the value the game uses in its place, whether a warning
// names the key, and whether the entry is still there unchanged at the end.
struct StoredEntryCase {
    const char* name;
    const char* key;
    Engine::PreferenceValue stored;
    // What the game holds after loading the main scene over the entry.
    double (*read)();
    // A double, so that levels, amounts, fractions and yes-or-no answers fit one table.
    double expected;
    bool warned;
    // Whether the entry is still there as stored once the game wrote back what it read.
    bool kept;
    // Saves the value the game holds. Where a case leaves it out, the entry meets nothing but the
    // loading itself.
    void (*writeBack)() = [] {};
    // Further entries that make the one under test part of a complete record.
    void (*prepare)() = [] {};
};

class StoredEntryTest : public ::testing::TestWithParam<StoredEntryCase> {};

// An entry of another type or a non-finite number may be progress in a form this build cannot read, so
// it survives until the value really changes; a value the game could never have written is only ignored.
TEST_P(StoredEntryTest, AnEntryTheGameCouldNotHaveWrittenReadsAsAbsentWithAWarning)
{
    const StoredEntryCase& c = GetParam();
    TestSupport::GameWorld world;
    Engine::Preferences::SetInt(SaveManager::FirstTimeKey, 0);
    // Runs before the entry is stored, so that the entry replaces one field of the complete record
    // and not the other way round.
    c.prepare();
    Engine::Preferences::SetValue(c.key, c.stored);
    TestSupport::LogCapture log;
    world.LoadMainScene();

    EXPECT_EQ(c.read(), c.expected);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, c.key), c.warned);
    c.writeBack();
    // Gives a write that waits for the end of the frame the chance to go out before the entry is
    // read.
    world.Step();
    const auto entry = Engine::Preferences::GetValue(c.key);
    // The NaN case expects its entry to be kept, so this comparison has to treat a NaN as equal to
    // itself, which the operator == on floats does not.
    EXPECT_EQ(entry.has_value() && Engine::SameValue(*entry, c.stored), c.kept);
}

// The functions below read or write back one value for the table. Some ask the live manager and
// others load from the store again, depending on where the value is held.
double Wallet() { return Managers::GameManager::Instance()->TotalPlayerCurrency(); }
void SaveWallet() { SaveManager::Instance()->SaveCurrency(); }
double Level() { return Systems::LevelCreatorSystem::Instance()->CurrentLevel; }
void SaveLevel() { SaveManager::SaveCurrentLevel(Systems::LevelCreatorSystem::Instance()->CurrentLevel); }
double FormationLevel() { return Systems::LevelCreatorSystem::Instance()->CurrentFormationLevel; }
double Wins() { return SaveManager::LoadConsecutiveWins(); }
double Defeats() { return SaveManager::LoadConsecutiveDefeats(); }
// Saves the 0 that an unreadable count reads as; the stored entry must survive that.
void SaveDefeats() { SaveManager::SaveConsecutiveDefeats(SaveManager::LoadConsecutiveDefeats()); }
double BossLevel() { return SaveManager::LoadBossProgress(); }
double SkipCount() { return SaveManager::LoadAdSkipCount(); }
double Map() { return Managers::MapManager::Instance()->CurrentMapIndex; }
double HeroLevel(const char* item)
{
    return Managers::UpgradeManager::Instance()->FindGroup("hero")->Find(item)->CurrentLevel;
}
// Buys damage, which is not the item under test, to see what the purchase does to the stored
// levels of the others. A level out of range is replaced, and one stored as a float stays.
void BuyHeroDamage() { (void)Managers::UpgradeManager::Instance()->TryPurchase("hero", "damage", false); }
double SoundOn() { return Managers::DataManager::Instance()->MusicStatus().Value() ? 1.0 : 0.0; }
double PawnStatsOfLevelFour() { return SaveManager::HasEnemyStatsForLevel(4) ? 1.0 : 0.0; }
void StorePawnStatsOfLevelFour() { SaveManager::SaveEnemyStatsForLevel(4, {{UnitType::Pawn, {100.0f, 20.0f, 1.5f, 10}}}); }
// An absent increase loads as 0, so -1 stands for absent here.
double IncreaseOfLevelTwo() { return SaveManager::HasEnemyStatIncreaseForLevel(2) ? SaveManager::LoadEnemyStatIncreaseForLevel(2) : -1.0; }
double TutorialRecord() { return SaveManager::Instance()->LoadTutorialState().has_value() ? 1.0 : 0.0; }
// A complete record in which just the game state differs from the defaults, so a refusal can come
// from that field alone.
std::string TutorialAt(int lastGameState)
{
    Tutorial::TutorialState state;
    state.lastGameState = lastGameState;
    return state.ToJson();
}

// Floats and not doubles, because the entries they replace hold floats.
constexpr float FloatInfinity = std::numeric_limits<float>::infinity();
constexpr float FloatNaN = std::numeric_limits<float>::quiet_NaN();

// Pairs on both sides of a limit fix the ranges: boss level 100 and 101, skip count 2 and 3, map
// 16 and 17. An entry of the wrong type outlives a save of the default, while a level of 0 has the
// right type and is replaced by 1. The two bad map indexes vanish without a write-back, because
// loading the scene stores the map it chose.
INSTANTIATE_TEST_SUITE_P(
    Entries, StoredEntryTest,
    ::testing::Values(
        StoredEntryCase{"WalletAsInteger", "PlayerCurrency", 2000, Wallet, 500.0, true, true, SaveWallet},
        StoredEntryCase{"LevelAsFloat", "CurrentLevel", 3.0f, Level, 1.0, true, true, SaveLevel},
        StoredEntryCase{"LevelZero", "CurrentLevel", 0, Level, 1.0, true, false, SaveLevel},
        StoredEntryCase{"LevelThree", "CurrentLevel", 3, Level, 3.0, false, true, SaveLevel},
        StoredEntryCase{"FormationLevelNegative", "CurrentFormationLevel", -2, FormationLevel, 1.0, true, true},
        StoredEntryCase{"WinsNegative", "ConsecutiveWins", -1, Wins, 0.0, true, true},
        StoredEntryCase{"DefeatsAsText", "ConsecutiveDefeats", std::string("3"), Defeats, 0.0, true, true, SaveDefeats},
        StoredEntryCase{"BossLevelZero", "CurrentBossLevel", 0, BossLevel, 1.0, true, true},
        StoredEntryCase{"BossLevelPastTheTrack", "CurrentBossLevel", 101, BossLevel, 1.0, true, true},
        StoredEntryCase{"LastBossLevel", "CurrentBossLevel", 100, BossLevel, 100.0, false, true},
        StoredEntryCase{"SkipCountThree", "AdSkipCount", 3, SkipCount, 0.0, true, true},
        StoredEntryCase{"SkipCountNegative", "AdSkipCount", -1, SkipCount, 0.0, true, true},
        StoredEntryCase{"SkipCountTwo", "AdSkipCount", 2, SkipCount, 2.0, false, true},
        StoredEntryCase{"MapPastTheList", "MapIndex", 17, Map, 0.0, true, false},
        StoredEntryCase{"MapNegative", "MapIndex", -4, Map, 0.0, true, false},
        StoredEntryCase{"LastMap", "MapIndex", 16, Map, 16.0, false, true},
        StoredEntryCase{"UpgradeLevelTwoBillion", "UpgradeGroup_hero_attack_rate_Level", 2000000000,
                        [] { return HeroLevel("attack_rate"); }, 1.0, true, false, BuyHeroDamage},
        StoredEntryCase{"UpgradeLevelAsFloat", "UpgradeGroup_hero_hp_Level", 4.0f, [] { return HeroLevel("hp"); }, 1.0, true,
                        true, BuyHeroDamage},
        StoredEntryCase{"SoundSettingAsText", "MusicStatus", std::string("0"), SoundOn, 1.0, true, true},
        StoredEntryCase{"EnemyHealthAsInteger", "EnemyStats_Level_4_UnitType_Pawn_MaxHealth", 100, PawnStatsOfLevelFour, 0.0, true,
                        true, [] {}, StorePawnStatsOfLevelFour},
        StoredEntryCase{"EnemyCooldownNaN", "EnemyStats_Level_4_UnitType_Pawn_AttackCooldown", FloatNaN, PawnStatsOfLevelFour, 0.0,
                        true, true, [] {}, StorePawnStatsOfLevelFour},
        StoredEntryCase{"IncreaseInfinite", "EnemyStatIncrease_Level_2", FloatInfinity, IncreaseOfLevelTwo, -1.0, true, true},
        StoredEntryCase{"IncreaseAsText", "EnemyStatIncrease_Level_2", std::string("0.5"), IncreaseOfLevelTwo, -1.0, true, true},
        StoredEntryCase{"TutorialInUnknownState", "TutorialState", TutorialAt(12), TutorialRecord, 0.0, true, true},
        StoredEntryCase{"TutorialInBattle", "TutorialState", TutorialAt(2), TutorialRecord, 1.0, false, true},
        StoredEntryCase{"TutorialAsInteger", "TutorialState", 5, TutorialRecord, 0.0, true, true}),
    [](const auto& info) { return info.param.name; });

TEST(SaveManagerMap, AStoredMapBeyondTheListStartsAtTheFirstAndStoresIt)
{
    TestSupport::GameWorld world;
    Engine::Preferences::SetInt(SaveManager::MapIndexKey, 40);
    world.LoadMainScene();
    EXPECT_EQ(Managers::MapManager::Instance()->CurrentMapIndex, 0);
    EXPECT_EQ(Engine::Preferences::GetInt(SaveManager::MapIndexKey, -1), 0);

    auto& maps = *Managers::MapManager::Instance();
    // 16 is the last index, so the next map must be the first again.
    maps.SetMap(16);
    maps.SetupNextMap();
    EXPECT_EQ(maps.CurrentMapIndex, 0);
}

TEST_F(MainSceneTest, TutorialRecordRoundTripsAndAnUnreadableOneIsAbsent)
{
    auto& save = *SaveManager::Instance();
    Tutorial::TutorialState state;
    state.currentStep = 7;
    state.tutorialActive = true;
    state.waitingForEnergy = true;
    state.lastGameState = 2;
    save.SaveTutorialState(state);
    // Searching backwards from position 0 can match only at the very start, so this fixes the
    // order of the first fields in the text.
    EXPECT_EQ(Engine::Preferences::GetString(SaveManager::TutorialStateKey).rfind("{\"currentStep\":7,\"tutorialActive\":true,", 0), 0u);
    // The loaded optional equals the state only if it holds one, so an absent record fails here
    // too.
    EXPECT_EQ(save.LoadTutorialState(), state);

    TestSupport::LogCapture log;
    // Four ways to be unreadable: no JSON at all, a record lacking fields, an array in place of an
    // object, and a field of the wrong type.
    for (const char* bad : {"not json", "{\"currentStep\":1}", "[1,2]", "{\"currentStep\":\"x\"}"}) {
        Engine::Preferences::SetString(SaveManager::TutorialStateKey, bad);
        EXPECT_FALSE(save.LoadTutorialState().has_value()) << bad;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "tutorial"));
}

TEST_F(MainSceneTest, FirstRunFlagReadsOnlyOneAsFirst)
{
    auto& save = *SaveManager::Instance();
    // The flag is not a plain truth value: 2 and -1 must count as a finished first run just as 0
    // does.
    for (const int stored : {0, 2, -1}) {
        Engine::Preferences::SetInt(SaveManager::FirstTimeKey, stored);
        EXPECT_FALSE(save.LoadFirstTime()) << stored;
    }
    Engine::Preferences::SetInt(SaveManager::FirstTimeKey, 1);
    EXPECT_TRUE(save.LoadFirstTime());
    // Despite its name this call ends the first run, and the flag reads false from then on.
    save.SetFirstTime();
    EXPECT_FALSE(save.LoadFirstTime());
}

}
}
