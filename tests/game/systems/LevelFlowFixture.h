#pragma once

#include "engine/core/Runtime.h"
#include "engine/platform/desktop/InWindowAdMediation.h"
#include "engine/prefs/Preferences.h"
#include "game/core/StringConstants.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/GameManager.h"
#include "game/managers/MapManager.h"
#include "game/multiplier/MultiplierSlider.h"
#include "game/systems/CoinAnimSystem.h"
#include "game/systems/LevelCreatorSystem.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace GameTests {

// A returning player's main scene in a data folder that outlives the game, so that a test can quit
// and start again on the same store. Advertisements load quickly and a rewarded one lasts a second.
class LevelFlowFixture : public ::testing::Test {
protected:
    using GameState = Managers::GameManager::GameState;

    static constexpr double StartWallet = 100.0;
    static constexpr double RewardedSeconds = 1.0;

    void SetUp() override { Start(); }

    void Start()
    {
        world.emplace(folder.Path());
        Engine::Preferences::SetInt("FirstTime", 0);
        auto& settings = Service().CurrentSettings();
        settings.loadSeconds = 0.1;
        settings.rewardedSeconds = RewardedSeconds;
        settings.interstitialSeconds = 0.5;
        world->LoadMainScene();
    }

    // Quits without anything more being written and starts the game again on the same store.
    void Restart()
    {
        world.reset();
        Start();
    }

    [[nodiscard]] Engine::InWindowAdMediation& Service()
    {
        return *dynamic_cast<Engine::InWindowAdMediation*>(world->Runtime().GetService<Engine::AdMediation>());
    }
    [[nodiscard]] static Managers::GameManager& Game() { return *Managers::GameManager::Instance(); }
    [[nodiscard]] static Core::ObjectReferences& Objects() { return *Core::ObjectReferences::Instance(); }
    [[nodiscard]] static Systems::LevelCreatorSystem& Levels() { return *Systems::LevelCreatorSystem::Instance(); }
    [[nodiscard]] static Multiplier::MultiplierSlider& Bar() { return *Multiplier::MultiplierSlider::Instance(); }
    [[nodiscard]] static int MapIndex() { return Managers::MapManager::Instance()->CurrentMapIndex; }
    [[nodiscard]] static bool CoinsInFlight() { return !Systems::CoinAnimSystem::Instance()->isAnimDone; }

    void WaitUntilAdsAreReady() { ASSERT_TRUE(world->StepUntil([this] { return Service().IsAdReady(RewardedUnit()); })); }
    [[nodiscard]] static const std::string& RewardedUnit() { return Core::StringConstants::RewardedAdUnitId(); }

    // The play button, then a battle that ends at once with the gold earned and the result.
    void PlayLevel(bool won, double gold)
    {
        Objects().startButton->onClick.Invoke();
        world->Step();
        ASSERT_EQ(Game().CurrentState(), GameState::Setup);
        Game().ChangeGameState(GameState::Battle);
        Game().AddCurrency(gold, false);
        Levels().OnLevelComplete(won);
        Game().ChangeGameState(won ? GameState::Victory : GameState::Defeat);
        world->Step();
    }

    // Watches the rewarded advertisement to its end and closes it.
    void WatchRewardedAd()
    {
        world->Step(2);
        ASSERT_TRUE(Service().IsShowing());
        world->Runtime().StepSeconds(RewardedSeconds + 0.1);
        Service().Close();
        world->Step(2);
    }

    void CloseRewardedAdEarly()
    {
        world->Step(2);
        ASSERT_TRUE(Service().IsShowing());
        Service().Close();
        world->Step(3);
    }

    [[nodiscard]] bool ReturnsToMainMenu() { return world->StepUntil([] { return Game().CurrentState() == GameState::MainMenu; }, 2000); }

    TestSupport::TempFolder folder;
    std::optional<TestSupport::GameWorld> world;
};

}
