/*
 * Checks the splash screen's picture scaling as a plain calculation, then its timed hand-over to
 * the main scene in a running world.
 */
#include "content/scenes/launcher/LauncherScene.h"
#include "content/scenes/main/MainScene.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "game/systems/SplashSceneSystem.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

namespace GameTests {
namespace {

using Systems::SplashSceneSystem;

struct FactorCase {
    int width;
    int height;
    float expected;
};

TEST(SplashSceneSystemTest, AspectFactorFitsThePictureToTheScreen)
{
    // The factor is the picture's aspect over the screen's: 1440/2960 is about 0.486 and 1080/1920
    // is 0.5625, giving 0.865. Halving the width to 720 doubles it to 2. A zero width or height
    // gives 1 instead of a division by zero.
    const FactorCase cases[] = {
        {1080, 1920, (1440.0f / 2960.0f) / (1080.0f / 1920.0f)},
        {1440, 2960, 1.0f},
        {720, 2960, 2.0f},
        {0, 0, 1.0f},
        {1080, 0, 1.0f},
    };
    for (const FactorCase& c : cases) {
        EXPECT_FLOAT_EQ(SplashSceneSystem::AspectFactor(1440.0f, 2960.0f, c.width, c.height), c.expected)
            << c.width << " x " << c.height;
    }
    EXPECT_NEAR(SplashSceneSystem::AspectFactor(1440.0f, 2960.0f, 1080, 1920), 0.865f, 0.001f);
}

TEST(SplashSceneSystemTest, TheMainSceneReplacesTheSplashAfterThreeSecondsOfGameTime)
{
    TestSupport::GameWorld world;
    world.LoadScene(0);
    auto& scenes = world.Runtime().Scenes();
    ASSERT_NE(scenes.GetSceneByName(Content::LauncherScene::Name), nullptr);

    // The two steps bracket the three seconds: nothing at 2.9, replaced by 3.1.
    world.Runtime().StepSeconds(2.9);
    EXPECT_EQ(scenes.GetSceneByName(Content::MainScene::Name), nullptr);

    world.Runtime().StepSeconds(0.2);
    EXPECT_NE(scenes.GetSceneByName(Content::MainScene::Name), nullptr);
    EXPECT_EQ(scenes.GetSceneByName(Content::LauncherScene::Name), nullptr);
    EXPECT_EQ(world.Runtime().FindFirstObjectByType<SplashSceneSystem>(), nullptr);
}

}
}
