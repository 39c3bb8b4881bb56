/*
 * Checks that the reachability flag follows the platform's network status through a poll that runs
 * on game time, and that being online starts the advertisements once. The fixture stores the
 * first-run flag but leaves loading to the tests, so that a test can set the network status or
 * subscribe before the manager exists.
 */
#include "engine/core/Time.h"
#include "engine/platform/AdMediation.h"
#include "engine/prefs/Preferences.h"
#include "game/managers/EthernetCheckerManager.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

namespace GameTests {
namespace {

using Managers::EthernetCheckerManager;
using Status = Engine::Reachability::Status;

class EthernetCheckerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Preferences::SetInt("FirstTime", 0); }

    void SetNetwork(Status status) { world.Platform().NetworkReachability().SetStatus(status); }
    [[nodiscard]] static bool Reachable() { return EthernetCheckerManager::Instance()->isEthernetReachable; }

    TestSupport::GameWorld world;
};

TEST_F(EthernetCheckerTest, OnlineAtStartTheFirstPollInTheCreationStepStartsTheAdvertisementsOnce)
{
    SetNetwork(Status::ViaCarrierDataNetwork);
    auto* ads = world.Runtime().GetService<Engine::AdMediation>();
    int initialised = 0;
    // Subscribed before the load, because the advertisements may start in the very step that
    // creates the manager.
    ads->OnInitialized.Subscribe([&initialised] { ++initialised; });
    world.LoadScene(1);
    EXPECT_TRUE(Reachable());
    world.Runtime().StepSeconds(5.0);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(initialised, 1);
}

TEST_F(EthernetCheckerTest, FollowsTheNetworkWithinTwoSecondsOfGameTimeAndHoldsWhileTimeStands)
{
    world.LoadMainScene();
    EXPECT_FALSE(Reachable());

    SetNetwork(Status::ViaLocalAreaNetwork);
    // 60 * 2 + 2 is 122 frames: two seconds at 60 frames each, and two to spare.
    ASSERT_TRUE(world.StepUntil(Reachable, 60 * 2 + 2));

    Engine::Time::SetTimeScale(0.0f);
    SetNetwork(Status::NotReachable);
    world.Runtime().StepSeconds(10.0);
    EXPECT_TRUE(Reachable());

    Engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(world.StepUntil([] { return !Reachable(); }, 60 * 2 + 2));
}

}
}
