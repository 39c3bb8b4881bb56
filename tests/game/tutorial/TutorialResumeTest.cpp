/*
 * Checks how a stored tutorial record decides where the next start goes on. A case puts its text
 * into the preferences through a short-lived world, then a second world starts from that store and
 * is compared with one of four outcomes. The table at the end varies the record's flags, its last
 * game state and its step, and shows which of them matter.
 */
#include "tests/game/tutorial/TutorialFixture.h"

#include "game/managers/DataManager.h"

namespace GameTests {
namespace {

// Start from the first step, wait for the next battle, go on at the upgrades tab, or have no
// tutorial at all.
enum class Outcome { StartOver, BattleResume, UpgradeResume, Ended };

struct ResumeCase {
    const char* name;
    // Nothing: no record; empty text: no record either, as an unreadable one counts as absent.
    std::optional<std::string> text;
    Outcome outcome;
};

// Builds the text with the state's own serialiser, so the cases keep to the real format. The
// default step of 4 serves the cases in which the step is not the point.
std::string RecordText(bool active, bool battleStarted, int lastGameState, bool grenadeTaught, int step = 4)
{
    Tutorial::TutorialState state;
    state.currentStep = step;
    state.tutorialActive = active;
    state.battleStarted = battleStarted;
    state.lastGameState = lastGameState;
    state.wasGrenadeTaught = grenadeTaught;
    return state.ToJson();
}

class ResumeDecisionTest : public TutorialFixture, public ::testing::WithParamInterface<ResumeCase> {
protected:
    // Replaces the fixture's set-up, because the record must be in the store before the world
    // under test starts. The order matters: the first world gives access to the preferences, the
    // flush writes them out, and only then is that world destroyed and the real one started.
    void SetUp() override
    {
        const ResumeCase& c = GetParam();
        world.emplace(folder.Path());
        if (c.text) {
            // Written as raw text, past the save manager, so that a broken record can be stored
            // too.
            Engine::Preferences::SetString(Managers::SaveManager::TutorialStateKey, *c.text);
        }
        Engine::Preferences::FlushNow();
        world.reset();
        Start();
    }
};

TEST_P(ResumeDecisionTest, TheRecordDecidesWhereTheTutorialGoesOn)
{
    const ResumeCase& c = GetParam();
    // The authored steps are 0 to 4, so 5 stands just past the last one.
    const int authored = 5;
    switch (c.outcome) {
    case Outcome::StartOver:
        EXPECT_TRUE(Tutor().tutorialActive);
        EXPECT_EQ(State(), GameState::Setup);
        EXPECT_EQ(Tutor().CurrentStep(), 0);
        EXPECT_EQ(Shown(), "PawnSelected");
        EXPECT_TRUE(OverlayCatchesTaps());
        EXPECT_TRUE(Tutor().clickBuffer->ActiveSelf());
        break;
    case Outcome::BattleResume:
        EXPECT_TRUE(Tutor().tutorialActive);
        EXPECT_EQ(State(), GameState::MainMenu);
        EXPECT_EQ(Tutor().CurrentStep(), authored) << "past the last authored step";
        EXPECT_EQ(Shown(), "");
        EXPECT_FALSE(OverlayCatchesTaps()) << "the main screen is usable";
        EXPECT_TRUE(Objects().battleButton->Interactable());
        ASSERT_TRUE(Record().has_value());
        // The stored step is brought back to 5 as well, even when the record held 40.
        EXPECT_EQ(Record()->currentStep, authored);
        EXPECT_TRUE(Record()->battleStarted) << "the restored battle start is kept";
        break;
    case Outcome::UpgradeResume:
        EXPECT_TRUE(Tutor().tutorialActive);
        EXPECT_EQ(State(), GameState::MainMenu);
        EXPECT_EQ(Shown(), "UpgradesTabClicked");
        EXPECT_EQ(Tutor().CurrentStep(), authored - 1);
        EXPECT_TRUE(OverlayCatchesTaps());
        break;
    case Outcome::Ended:
        EXPECT_FALSE(Tutor().tutorialActive);
        EXPECT_EQ(State(), GameState::MainMenu);
        EXPECT_TRUE(Objects().mainMenuGroup->ActiveInHierarchy());
        // Reading 0 with a fallback of 1 shows that the first-run flag was cleared, though the
        // record alone had said the tutorial was over.
        EXPECT_EQ(Engine::Preferences::GetInt("FirstTime", 1), 0);
        EXPECT_FALSE(Tutor().tutorialStuffContainer->ActiveSelf());
        break;
    }
}

// An inactive record ends the tutorial whatever else it holds. If the battle had not started, last
// states 2 and 6 lead to the upgrades, while 0, 1 and 7 start over. If it had started, the grenade
// flag decides between the battle and the upgrades. The step does not choose the outcome: -3
// starts over and 40 resumes at the battle, as their flags demand.
INSTANTIATE_TEST_SUITE_P(
    Records, ResumeDecisionTest,
    ::testing::Values(ResumeCase{"NoRecord", std::nullopt, Outcome::StartOver},
                      ResumeCase{"Unreadable", std::string("{\"currentStep\":"), Outcome::StartOver},
                      ResumeCase{"PlacementInSetup", RecordText(true, false, 1, false, 2), Outcome::StartOver},
                      ResumeCase{"NotStartedInMainMenu", RecordText(true, false, 0, false), Outcome::StartOver},
                      ResumeCase{"NotStartedInBossMenu", RecordText(true, false, 7, false), Outcome::StartOver},
                      ResumeCase{"NegativeStep", RecordText(true, false, 1, false, -3), Outcome::StartOver},
                      ResumeCase{"NotStartedInBattle", RecordText(true, false, 2, false), Outcome::UpgradeResume},
                      ResumeCase{"NotStartedInUpgrade", RecordText(true, false, 6, false), Outcome::UpgradeResume},
                      ResumeCase{"AfterTheBattleStart", RecordText(true, true, 1, false), Outcome::BattleResume},
                      ResumeCase{"AfterTheBattleStartStepPastTheEnd", RecordText(true, true, 0, false, 40), Outcome::BattleResume},
                      ResumeCase{"AfterTheDragLesson", RecordText(true, true, 2, true), Outcome::UpgradeResume},
                      ResumeCase{"AfterTheUpgradeInTheMainMenu", RecordText(true, true, 0, true, 7), Outcome::UpgradeResume},
                      ResumeCase{"EndedButFirstRunStillSet", RecordText(false, true, 1, true, 8), Outcome::Ended}),
    [](const auto& info) { return info.param.name; });

}
}
