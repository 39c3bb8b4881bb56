#include "tests/game/managers/MainSceneTest.h"

#include "engine/ui/Text.h"
#include "game/managers/MapManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/systems/BossLevelCreatorSystem.h"
#include "game/systems/LevelCreatorSystem.h"
#include "game/tutorial/TutorialState.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <clocale>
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
    EXPECT_EQ(Engine::Preferences::GetInt(SaveManager::MapIndexKey, -1), 0);
}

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
    SaveManager::Instance()->SaveCurrency();
    EXPECT_EQ(Engine::Preferences::GetString(SaveManager::PlayerCurrencyKey) == c.stored, c.keptAfterUnchangedSave);
    if (c.keptAfterUnchangedSave && c.loaded == 500.0 && std::string(c.stored) != "500") {
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "wallet"));
        game.AddFromTest(1.0);
        SaveManager::Instance()->SaveCurrency();
        EXPECT_EQ(Engine::Preferences::GetString(SaveManager::PlayerCurrencyKey), "501");
    }
}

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
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string restore = previous != nullptr ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    {
        TestSupport::GameWorld world(folder.Path());
        world.LoadMainScene();
        Managers::GameManager::Instance()->SetTotalCurrency(1234.5678901234567);
    }
    TestSupport::GameWorld restarted(folder.Path());
    restarted.LoadMainScene();
    std::setlocale(LC_ALL, restore.c_str());
    EXPECT_EQ(Managers::GameManager::Instance()->TotalPlayerCurrency(), 1234.5678901234567);
}

class EnemyStatsTest : public MainSceneTest {};

TEST_F(EnemyStatsTest, OneStoredTypeLoadsAsTheOnlyEntry)
{
    const Systems::EnemyUnitStats archer{80.0f, 25.5f, 1.75f, 9000000000LL};
    SaveManager::SaveEnemyStatsForLevel(12, {{UnitType::Archer, archer}});

    EXPECT_TRUE(Engine::Preferences::HasKey("EnemyStats_Level_12_UnitType_Archer_AttackCooldown"));
    EXPECT_EQ(Engine::Preferences::GetString("EnemyStats_Level_12_UnitType_Archer_UnitGoldWorth"), "9000000000");
    EXPECT_TRUE(SaveManager::HasEnemyStatsForLevel(12));
    EXPECT_FALSE(SaveManager::HasEnemyStatsForLevel(13));
    const auto loaded = SaveManager::LoadEnemyStatsForLevel(12);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.at(UnitType::Archer), archer);
}

TEST_F(EnemyStatsTest, IncompleteOrUnreadableEntriesAreTreatedAsAbsent)
{
    TestSupport::LogCapture log;
    SaveManager::SaveEnemyStatsForLevel(3, {{UnitType::Pawn, {100.0f, 20.0f, 1.5f, 10}}, {UnitType::Catapult, {150.0f, 60.0f, 4.0f, 80}}});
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

    for (const auto type : Characters::Unit::AllUnitTypes) {
        for (const char* statistic : {"MaxHealth", "Attack", "AttackCooldown", "UnitGoldWorth"}) {
            const std::string key = "EnemyStats_Level_5_UnitType_" + std::string(Characters::Unit::ToString(type)) + "_" + statistic;
            EXPECT_FALSE(Engine::Preferences::HasKey(key)) << key;
        }
    }
    EXPECT_FALSE(SaveManager::HasEnemyStatIncreaseForLevel(5));
    EXPECT_EQ(SaveManager::LoadEnemyStatIncreaseForLevel(5), 0.0f);
}

struct RangeCase {
    const char* name;
    const char* key;
    int stored;
    int (*load)();
    int expected;
};

class StoredRangeTest : public MainSceneTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(StoredRangeTest, AValueOutsideItsRangeIsTreatedAsAbsent)
{
    const RangeCase& c = GetParam();
    TestSupport::LogCapture log;
    Engine::Preferences::SetInt(c.key, c.stored);
    EXPECT_EQ(c.load(), c.expected);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, c.key), c.expected != c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredRangeTest,
    ::testing::Values(RangeCase{"BossLevelZero", "CurrentBossLevel", 0, &SaveManager::LoadBossProgress, 1},
                      RangeCase{"BossLevelPastTheTrack", "CurrentBossLevel", 101, &SaveManager::LoadBossProgress, 1},
                      RangeCase{"LastBossLevel", "CurrentBossLevel", 100, &SaveManager::LoadBossProgress, 100},
                      RangeCase{"SkipCountThree", "AdSkipCount", 3, &SaveManager::LoadAdSkipCount, 0},
                      RangeCase{"SkipCountNegative", "AdSkipCount", -1, &SaveManager::LoadAdSkipCount, 0},
                      RangeCase{"SkipCountTwo", "AdSkipCount", 2, &SaveManager::LoadAdSkipCount, 2},
                      RangeCase{"MapPastTheList", "MapIndex", 17, &SaveManager::LoadMapIndex, 0},
                      RangeCase{"MapNegative", "MapIndex", -4, &SaveManager::LoadMapIndex, 0},
                      RangeCase{"LastMap", "MapIndex", 16, &SaveManager::LoadMapIndex, 16}),
    [](const auto& info) { return info.param.name; });

TEST(SaveManagerMap, AStoredMapBeyondTheListStartsAtTheFirstAndStoresIt)
{
    TestSupport::GameWorld world;
    Engine::Preferences::SetInt(SaveManager::MapIndexKey, 40);
    world.LoadMainScene();
    EXPECT_EQ(Managers::MapManager::Instance()->CurrentMapIndex, 0);
    EXPECT_EQ(Engine::Preferences::GetInt(SaveManager::MapIndexKey, -1), 0);

    auto& maps = *Managers::MapManager::Instance();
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
    EXPECT_EQ(Engine::Preferences::GetString(SaveManager::TutorialStateKey).rfind("{\"currentStep\":7,\"tutorialActive\":true,", 0), 0u);
    EXPECT_EQ(save.LoadTutorialState(), state);

    TestSupport::LogCapture log;
    for (const char* bad : {"not json", "{\"currentStep\":1}", "[1,2]", "{\"currentStep\":\"x\"}"}) {
        Engine::Preferences::SetString(SaveManager::TutorialStateKey, bad);
        EXPECT_FALSE(save.LoadTutorialState().has_value()) << bad;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "tutorial"));
}

TEST_F(MainSceneTest, FirstRunFlagReadsOnlyOneAsFirst)
{
    auto& save = *SaveManager::Instance();
    for (const int stored : {0, 2, -1}) {
        Engine::Preferences::SetInt(SaveManager::FirstTimeKey, stored);
        EXPECT_FALSE(save.LoadFirstTime()) << stored;
    }
    Engine::Preferences::SetInt(SaveManager::FirstTimeKey, 1);
    EXPECT_TRUE(save.LoadFirstTime());
    save.SetFirstTime();
    EXPECT_FALSE(save.LoadFirstTime());
}

}
}
