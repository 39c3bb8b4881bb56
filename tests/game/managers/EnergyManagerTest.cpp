/*
 * Checks how energy is earned, shown, spent and reset in the loaded main scene. Energy grows with
 * game time during a battle, and the tests drive it by changing the game state and stepping the
 * runtime, or add points directly with IncreaseEnergy. Results are read both from the manager and
 * from the text, slider and buttons it updates, so a balance that changes without its display is
 * noticed.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/managers/EnergyManager.h"

#include <vector>

namespace GameTests {
namespace {

using Managers::EnergyManager;
using State = Managers::GameManager::GameState;

class EnergyTest : public MainSceneTest {
protected:
    static EnergyManager& Energy() { return *EnergyManager::Instance(); }
};

TEST_F(EnergyTest, TheBarFillsAtTheRateOnlyDuringABattle)
{
    EXPECT_FLOAT_EQ(Energy().FillRate(), 0.2f);
    // Six seconds would be enough for a point at this rate, so the 0 below shows that the bar
    // stands still outside a battle.
    world.Runtime().StepSeconds(6.0);
    EXPECT_EQ(Energy().CurrentEnergy(), 0);

    Game().ChangeGameState(State::Battle);
    // At 0.2 bars per second a point takes 5 seconds: 4.9 leave the balance at 0, and 0.2 more
    // make 5.1 and give the first point.
    world.Runtime().StepSeconds(4.9);
    EXPECT_EQ(Energy().CurrentEnergy(), 0);
    world.Runtime().StepSeconds(0.2);
    EXPECT_EQ(Energy().CurrentEnergy(), 1);
    EXPECT_EQ(Objects().energyText->GetText(), "1");

    Engine::Time::SetTimeScale(0.0f);
    world.Runtime().StepSeconds(10.0);
    EXPECT_EQ(Energy().CurrentEnergy(), 1);
}

TEST_F(EnergyTest, AFullBarGivesOnePointAndRestartsEmpty)
{
    Game().ChangeGameState(State::Battle);
    // At this rate a frame longer than 1/600 of a second overfills the bar, yet one point is given
    // and the surplus is dropped.
    Energy().SetFillRate(600.0f);
    world.Step();
    EXPECT_EQ(Energy().CurrentEnergy(), 1);
    EXPECT_EQ(Energy().CurrentFillAmount(), 0.0f);
    EXPECT_EQ(Objects().energyBarSlider->Value(), 0.0f);
}

struct ButtonCase {
    int energy;
    bool grenade;
    bool fireVolley;
    bool catapultVolley;
};

TEST_F(EnergyTest, SkillButtonsAreUsableExactlyWhenAffordable)
{
    // Fire volley is off at 2 and on at 4, and catapult volley is off at 4 and on at 5, so a
    // change of cost across these values shows.
    const ButtonCase cases[] = {{0, false, false, false}, {2, true, false, false}, {4, true, true, false}, {5, true, true, true}};
    auto& o = Objects();
    for (const ButtonCase& c : cases) {
        // Without the reset the points would add up over the cases to 0, 2, 6 and 11.
        Energy().ResetEnergy();
        Energy().IncreaseEnergy(c.energy);
        EXPECT_EQ(o.grenadeButton->Interactable(), c.grenade) << c.energy;
        EXPECT_EQ(o.grenadeButtonBlur->Enabled(), !c.grenade) << c.energy;
        EXPECT_EQ(o.fireVolleyButton->Interactable(), c.fireVolley) << c.energy;
        EXPECT_EQ(o.fireVolleyButtonBlur->Enabled(), !c.fireVolley) << c.energy;
        EXPECT_EQ(o.femButton->Interactable(), c.catapultVolley) << c.energy;
        EXPECT_EQ(o.femButtonBlur->Enabled(), !c.catapultVolley) << c.energy;
    }
}

TEST_F(EnergyTest, PaymentsAreRefusedWithoutChangeAndNotifiedWhenTaken)
{
    std::vector<int> notified;
    Energy().OnEnergyChanged.Subscribe([&notified](int energy) { notified.push_back(energy); });
    Energy().IncreaseEnergy(4);
    EXPECT_FALSE(Energy().TryUseEnergy(5));
    EXPECT_EQ(Energy().CurrentEnergy(), 4);
    // A negative payment must be refused, as subtracting it would add energy.
    EXPECT_FALSE(Energy().TryUseEnergy(-3));
    EXPECT_EQ(Energy().CurrentEnergy(), 4);
    EXPECT_TRUE(Energy().TryUseEnergy(2));
    EXPECT_TRUE(Energy().TryUseEnergy(2));
    EXPECT_EQ(Energy().CurrentEnergy(), 0);
    // The increase and the two payments taken notify; the refused ones leave no entry.
    EXPECT_EQ(notified, (std::vector<int>{4, 2, 0}));
}

TEST_F(EnergyTest, ResetShowsZeroStopsRegenerationAndNotifiesNobody)
{
    int notified = 0;
    Energy().OnEnergyChanged.Subscribe([&notified](int) { ++notified; });
    Game().ChangeGameState(State::Battle);
    Energy().IncreaseEnergy(18);
    // The increase has already notified, so the count starts again just before the reset.
    notified = 0;

    Energy().ResetEnergy();

    EXPECT_EQ(Objects().energyText->GetText(), "0");
    EXPECT_FALSE(Energy().IsEnabled);
    EXPECT_FALSE(Objects().grenadeButton->Interactable());
    EXPECT_EQ(notified, 0);
}

}
}
