/*
 * Tests how a level gets its enemies: which formation is chosen and remembered, and how enemy
 * statistics grow from the player's upgrades, the level and the current streak. Most tests replace
 * the formation file or the difficulty settings, feed results through UpdateGameState and compare
 * the outcome with hand-worked numbers or with the preference store. What is saved matters as much
 * as what is computed, since a lost level must be met again unchanged, while a won one leaves
 * nothing behind.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "game/core/StringConstants.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UpgradeManager.h"
#include "game/systems/LevelCreatorSystem.h"
#include "tests/game/systems/FormationFixture.h"
#include "tests/support/LogCapture.h"

#include <cmath>
#include <limits>
#include <string>

namespace GameTests {
namespace {

using Managers::SaveManager;
using Systems::LevelCreatorSystem;
using UnitType = Characters::Unit::UnitType;

class LevelCreatorSystemTest : public MainSceneTest {
protected:
    static LevelCreatorSystem& Levels() { return *LevelCreatorSystem::Instance(); }

    // Setting the file alone changes nothing; the formations are parsed again only by the load
    // call, so the two belong together.
    void LoadFixture(const std::vector<std::string>& entries)
    {
        Levels().formationJsonFile = FormationFixture::File(entries);
        Levels().LoadFormationsFromJson();
    }
    // Reads the counters back from the store, as at start-up.
    void ReloadCounters()
    {
        // Loading runs over several frames, so the world is stepped until it reports completion.
        // Reading a counter earlier could give the old value.
        auto load = Levels().LoadLevel();
        ASSERT_TRUE(world.StepUntil([&] { return load.IsCompleted(); }));
    }
};

TEST_F(LevelCreatorSystemTest, TheShippedFileLoadsWithoutComplaint)
{
    EXPECT_TRUE(Levels().FormationError().empty());
    EXPECT_EQ(Levels().Formations().Formations().size(), 240u);
}

TEST_F(LevelCreatorSystemTest, AFileWithNoUsableFormationIsAnErrorAndChoosesNothing)
{
    TestSupport::LogCapture log;
    // The only entry holds the cell value 4, which is not accepted. The entry is skipped with a
    // warning, and because no entry is left, the load as a whole becomes an error.
    LoadFixture({FormationFixture::Entry(1, "mixed", 5, {4})});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Formation id 1 skipped: cell value 4"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Formation file holds no usable formation."));
    EXPECT_EQ(Levels().FormationError(), "Formation file holds no usable formation.");
    EXPECT_EQ(Levels().ChooseLevelFormation(), nullptr);
    EXPECT_EQ(Levels().CurrentFormationId(), -1);
    // A bad file must not move the game out of the main menu.
    EXPECT_EQ(Game().CurrentState(), Managers::GameManager::GameState::MainMenu);
}

TEST_F(LevelCreatorSystemTest, AMissingFileIsReportedAsNotAssigned)
{
    TestSupport::LogCapture log;
    Levels().formationJsonFile.reset();
    Levels().LoadFormationsFromJson();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Formation JSON file is not assigned!"));
    EXPECT_TRUE(Levels().Formations().Empty());
}

struct SavedIdCase {
    const char* name;
    int savedId;
    // 0 means that no particular id is expected, only one of the heaviest formations.
    int chosenId;
    bool warns;
};

class LevelFormationIdTest : public LevelCreatorSystemTest, public ::testing::WithParamInterface<SavedIdCase> {};

// Fixture: weight 15 mixed (id 5) and all_1s (id 6); weight 10 mixed (id 3). A draw of 0 picks "mixed".
TEST_P(LevelFormationIdTest, ReplaysTheSavedFormationOrChoosesAnew)
{
    const SavedIdCase& c = GetParam();
    LoadFixture({FormationFixture::Pawns(3, "mixed", 10), FormationFixture::Pawns(6, "all_1s", 15),
                 FormationFixture::Pawns(5, "mixed", 15)});
    // Written straight to the store and then reloaded, so the id arrives the way it would after a
    // restart.
    Engine::Preferences::SetInt(SaveManager::CurrentFormationIdKey, c.savedId);
    ReloadCounters();
    TestSupport::LogCapture log;
    int chosen = 0;
    // The first choice is recorded and four more must repeat it. Without a remembered id, the draw
    // between 5 and 6 could change from one replay to the next.
    for (int replay = 0; replay < 5; ++replay) {
        const auto* formation = Levels().ChooseLevelFormation();
        ASSERT_NE(formation, nullptr);
        if (replay == 0) {
            chosen = formation->id;
        }
        EXPECT_EQ(formation->id, chosen) << "a replay meets the same formation";
    }
    if (c.chosenId != 0) {
        EXPECT_EQ(chosen, c.chosenId);
    } else {
        // Ids 5 and 6 share the top weight of 15, so either may be drawn, but never id 3 with its
        // 10. A saved 3 is still replayed, because a saved id goes before weight.
        EXPECT_TRUE(chosen == 5 || chosen == 6) << chosen;
    }
    EXPECT_EQ(Levels().CurrentFormationId(), chosen);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "Saved formation id " + std::to_string(c.savedId) + " is not in the formation file."),
              c.warns);
    // After an unknown id such as 99, saving must replace it with the formation actually chosen.
    Levels().SaveLevel();
    EXPECT_EQ(Engine::Preferences::GetInt(SaveManager::CurrentFormationIdKey, 0), chosen);
}

INSTANTIATE_TEST_SUITE_P(SavedIds, LevelFormationIdTest,
                         ::testing::Values(SavedIdCase{"SavedLightOne", 3, 3, false},
                                           SavedIdCase{"SavedPawns", 6, 6, false},
                                           SavedIdCase{"NoneSaved", -1, 0, false},
                                           SavedIdCase{"NoLongerInTheFile", 99, 0, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LevelCreatorSystemTest, AWinClearsTheFormationIdAndALossKeepsIt)
{
    LoadFixture({FormationFixture::Pawns(5, "mixed", 15)});
    ASSERT_NE(Levels().ChooseLevelFormation(), nullptr);
    // The loss has to come first: the win clears the id, and nothing would be left to show that a
    // loss keeps it.
    Levels().UpdateGameState(false);
    EXPECT_EQ(Levels().CurrentFormationId(), 5);
    Levels().UpdateGameState(true);
    EXPECT_EQ(Levels().CurrentFormationId(), -1);
}

struct StreakCase {
    const char* name;
    // One letter for each finished level, in order: W is a win, anything else a defeat. An empty
    // string means no streak at all.
    const char* results;
    float streakFactor;
};

class EnemyStatsStreakTest : public LevelCreatorSystemTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(EnemyStatsStreakTest, ScalesThePlayersUpgradedUnitsByLevelAndStreak)
{
    const StreakCase& c = GetParam();
    auto& upgrades = *Managers::UpgradeManager::Instance();
    // Pawn health and archer attack rate are raised above the other upgrades, so enemies built
    // from fixed base values would not match.
    upgrades.FindGroup("pawn")->Find("hp")->CurrentLevel = 4;
    upgrades.FindGroup("archer")->Find("attack_rate")->CurrentLevel = 3;
    // Without settings, every level uses the default increase, the 0.25 expected as i below.
    Levels().levelDifficultySettings.clear();
    // Played far from the checked levels, so that no statistics saved by a loss are met.
    Levels().CurrentLevel = 900;
    for (const char* r = c.results; *r != '\0'; ++r) {
        Levels().UpdateGameState(*r == 'W');
    }
    EXPECT_FLOAT_EQ(Levels().GetStatMultiplierForConsecutiveWinOrLoss(), c.streakFactor);

    for (int level : {1, 3, 10}) {
        Levels().CurrentLevel = level;
        Levels().SetupEnemyStats();
        // The table's factor is used here, not the system's own, so the expected values stay
        // independent of the code under test.
        const float m = c.streakFactor;
        const float i = 0.25f;
        EXPECT_FLOAT_EQ(Levels().EnemyStatPercentageIncrease(), i);
        const std::pair<const char*, UnitType> groups[] = {
            {"hero", UnitType::Hero}, {"pawn", UnitType::Pawn}, {"archer", UnitType::Archer}, {"catapult", UnitType::Catapult}};
        ASSERT_EQ(Levels().EnemyStatsPerUnitType().size(), 4u);
        for (const auto& [group, type] : groups) {
            const auto& stats = Levels().EnemyStatsPerUnitType().at(type);
            const float hp = upgrades.GetUpgrades(group, "hp");
            const float attack = upgrades.GetUpgrades(group, "damage");
            const float cooldown = upgrades.GetUpgrades(group, "attack_rate");
            const int base = type == UnitType::Catapult ? 80 : type == UnitType::Archer ? 25 : 10;
            // Levels 1 and 2 pay the base amount. From level 3 it is (level - 1) * 1.1 * base,
            // rounded down: an archer at level 3 gives 2 * 1.1 * 25 = 55.
            const int gold = level < 3 ? base : static_cast<int>(std::floor(static_cast<float>(level - 1) * 1.1f * static_cast<float>(base)));
            // Compared exactly, so the multiplications must keep this order; another grouping
            // could round differently in the last bit. After two wins the health is 1.25 * 1.2 =
            // 1.5 times the upgraded value.
            EXPECT_EQ(stats.MaxHealth, m * (hp * (1.0f + i))) << group << " level " << level;
            EXPECT_EQ(stats.Attack, m * (attack * (1.0f + i))) << group << " level " << level;
            // The cooldown is divided where health is multiplied, because a stronger enemy attacks
            // more often: after two wins it drops to two thirds.
            EXPECT_EQ(stats.AttackCooldown, cooldown / (1.0f + i) / m) << group << " level " << level;
            // Gold is divided by the streak factor and cut to a whole number, so enemies made
            // stronger by wins pay less and those weakened by defeats pay more.
            EXPECT_EQ(stats.UnitGoldWorth, static_cast<std::int64_t>(static_cast<float>(gold) / m)) << group << " level " << level;
        }
    }
}

// Wins count from the second in a row, with 1.2 for two and 1.5 for five. Defeats count from the
// third, with 0.8, and stop at a floor of 0.75 from the fourth on. One opposite result brings the
// factor back to 1.
INSTANTIATE_TEST_SUITE_P(Streaks, EnemyStatsStreakTest,
                         ::testing::Values(StreakCase{"Fresh", "", 1.0f}, StreakCase{"OneWin", "W", 1.0f},
                                           StreakCase{"TwoWins", "WW", 1.2f}, StreakCase{"FiveWins", "WWWWW", 1.5f},
                                           StreakCase{"WinsBrokenByALoss", "WWWL", 1.0f},
                                           StreakCase{"TwoDefeats", "LL", 1.0f}, StreakCase{"ThreeDefeats", "LLL", 0.8f},
                                           StreakCase{"FourDefeatsFloor", "LLLL", 0.75f},
                                           StreakCase{"TenDefeatsFloor", "LLLLLLLLLL", 0.75f},
                                           StreakCase{"DefeatsBrokenByAWin", "LLLW", 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LevelCreatorSystemTest, GoldWorthGrowsWithTheLevelAndSaturates)
{
    struct GoldCase {
        UnitType type;
        int level;
        int gold;
    };
    // For a catapult at level 30,000,000 the formula gives about 2.64 billion, more than an int
    // can hold, so the result must stop at the largest int and not wrap around.
    const GoldCase cases[] = {
        {UnitType::Pawn, 1, 10},      {UnitType::Pawn, 2, 10},
        {UnitType::Pawn, 3, 22},      {UnitType::Pawn, 10, 99},
        {UnitType::Archer, 3, 55},    {UnitType::Catapult, 3, 176},
        {UnitType::Hero, 3, 22},      {UnitType::Catapult, 30'000'000, std::numeric_limits<int>::max()},
        {UnitType::Pawn, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
    };
    for (const GoldCase& c : cases) {
        EXPECT_EQ(LevelCreatorSystem::CalculateEnemyGoldWorth(LevelCreatorSystem::GetBaseGoldWorth(c.type), c.level), c.gold)
            << Characters::Unit::ToString(c.type) << " level " << c.level;
    }
}

TEST_F(LevelCreatorSystemTest, APawnAtLevelThreeAfterTwoWinsIsWorthEighteen)
{
    Levels().levelDifficultySettings.clear();
    Levels().UpdateGameState(true);
    Levels().UpdateGameState(true);
    Levels().CurrentLevel = 3;
    Levels().SetupEnemyStats();
    // The level gives 2 * 1.1 * 10 = 22, and 22 / 1.2 = 18.33 is cut to 18.
    EXPECT_EQ(Levels().EnemyStatsPerUnitType().at(UnitType::Pawn).UnitGoldWorth, 18);
}

TEST_F(LevelCreatorSystemTest, StatisticsOfAVeryHighLevelStayInRange)
{
    Levels().CurrentLevel = std::numeric_limits<int>::max();
    Levels().SetupEnemyStats();
    // The capped gold passes through a float, which rounds 2147483647 up to 2147483648. That no
    // longer fits an int, hence the 64-bit type.
    EXPECT_EQ(Levels().EnemyStatsPerUnitType().at(UnitType::Catapult).UnitGoldWorth,
              static_cast<std::int64_t>(static_cast<float>(std::numeric_limits<int>::max())));
}

TEST_F(LevelCreatorSystemTest, TheFirstMatchingDifficultySettingWinsElseTheDefault)
{
    Levels().defaultStatIncreasePercentage = 0.25f;
    // Each entry is first level, last level and increase, with both ends included. The first two
    // overlap at levels 4 and 5, where the earlier entry wins; 0 and 9 lie in no range and get the
    // default.
    Levels().levelDifficultySettings = {{1, 5, 0.1f}, {4, 8, 0.3f}, {10, 10, 0.5f}};
    const std::pair<int, float> cases[] = {{1, 0.1f}, {4, 0.1f}, {5, 0.1f}, {6, 0.3f}, {8, 0.3f}, {9, 0.25f}, {10, 0.5f}, {0, 0.25f}};
    for (const auto& [level, increase] : cases) {
        EXPECT_FLOAT_EQ(Levels().GetPercentageIncreaseForLevel(level), increase) << "level " << level;
    }
    Levels().CurrentLevel = 6;
    Levels().DetermineEnemyStatPercentageIncrease();
    EXPECT_FLOAT_EQ(Levels().EnemyStatPercentageIncrease(), 0.3f);
}

TEST_F(LevelCreatorSystemTest, TheIncreaseIsSavedWhenFirstComputedAndKeptAfterward)
{
    Levels().levelDifficultySettings.clear();
    Levels().CurrentLevel = 12;
    // The level must start without a saved increase, or the set-up below would read that one and
    // not compute its own.
    ASSERT_FALSE(SaveManager::HasEnemyStatIncreaseForLevel(12));
    Levels().SetupEnemyStats();
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("EnemyStatIncrease_Level_12", 0.0f), 0.25f);
    // A changed default must not reach a level whose increase is already stored, so the second
    // set-up still gives 0.25.
    Levels().defaultStatIncreasePercentage = 0.9f;
    Levels().SetupEnemyStats();
    EXPECT_FLOAT_EQ(Levels().EnemyStatPercentageIncrease(), 0.25f);
}

TEST_F(LevelCreatorSystemTest, ALossSavesTheLevelsEnemiesAndAWinClearsThem)
{
    Levels().levelDifficultySettings.clear();
    Levels().CurrentLevel = 7;
    Levels().SetupEnemyStats();
    // Takes a copy, because later set-ups fill the same map again and a reference would only
    // compare it with itself.
    const auto firstMeeting = Levels().EnemyStatsPerUnitType();
    const std::string pawnHealthKey = "EnemyStats_Level_7_UnitType_Pawn_MaxHealth";
    const std::string catapultGoldKey = "EnemyStats_Level_7_UnitType_Catapult_UnitGoldWorth";
    const std::string increaseKey = "EnemyStatIncrease_Level_7";
    // Set-up alone saves no statistics; they are written when the level is lost.
    EXPECT_FALSE(Engine::Preferences::HasKey(pawnHealthKey));

    Levels().UpdateGameState(false);
    EXPECT_EQ(Levels().CurrentLevel, 7);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(pawnHealthKey, 0.0f), firstMeeting.at(UnitType::Pawn).MaxHealth);
    // Gold is stored as text, unlike health, which is stored as a float.
    EXPECT_EQ(Engine::Preferences::GetString(catapultGoldKey), std::to_string(firstMeeting.at(UnitType::Catapult).UnitGoldWorth));
    EXPECT_TRUE(Engine::Preferences::HasKey(increaseKey));

    // Three defeats change the streak factor, but the replay meets the enemies saved at the first one.
    Managers::UpgradeManager::Instance()->FindGroup("pawn")->Find("hp")->CurrentLevel = 9;
    // With three defeats the factor falls to 0.8, and the pawn upgrade was raised as well, so
    // newly computed statistics would differ from the first meeting.
    Levels().UpdateGameState(false);
    Levels().UpdateGameState(false);
    Levels().SetupEnemyStats();
    EXPECT_EQ(Levels().EnemyStatsPerUnitType(), firstMeeting);

    Levels().UpdateGameState(true);
    EXPECT_EQ(Levels().CurrentLevel, 8);
    // The win has already moved the level on to 8, yet the entries to be removed are those of
    // level 7, the one just won.
    EXPECT_FALSE(Engine::Preferences::HasKey(pawnHealthKey));
    EXPECT_FALSE(Engine::Preferences::HasKey(catapultGoldKey));
    EXPECT_FALSE(Engine::Preferences::HasKey(increaseKey));
    EXPECT_FALSE(SaveManager::HasEnemyStatsForLevel(7));
}

}
}
