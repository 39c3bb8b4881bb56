/*
 * Brings the main scene to the state where the upgrade menu is open and its rows exist, and gives
 * tests short ways to reach a row, its button and its texts. Setup switches the game state, waits
 * for the grid to start and then checks the row count, on which the row accessors rely. They look
 * the grid up on each call instead of caching it.
 */
#pragma once

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/managers/UpgradeGridManager.h"
#include "game/ui/UpgradeContainer.h"
#include "tests/game/managers/MainSceneTest.h"

#include <string>

namespace GameTests {

// The upgrade menu of a returning player, opened from the main menu and built.
class UpgradeMenuFixture : public MainSceneTest {
protected:
    static constexpr int RowCount = 15;

    void SetUp() override
    {
        MainSceneTest::SetUp();
        Game().ChangeGameState(Managers::GameManager::GameState::Upgrade);
        ASSERT_TRUE(world.StepUntil([] {
            const auto* grid = Engine::Runtime::Current().FindFirstObjectByType<Managers::UpgradeGridManager>();
            return grid != nullptr && grid->HasStarted();
        }));
        world.Step();
        ASSERT_EQ(Grid().allContainers.size(), static_cast<std::size_t>(RowCount));
    }

    // Found rather than reached through Instance, which would make an empty one.
    [[nodiscard]] static Managers::UpgradeGridManager& Grid()
    {
        return *Engine::Runtime::Current().FindFirstObjectByType<Managers::UpgradeGridManager>();
    }
    // The index counts from 0 to 14 across the groups; it is not checked here.
    [[nodiscard]] static UI::UpgradeContainer& Row(int index)
    {
        return *Grid().allContainers[static_cast<std::size_t>(index)].Get();
    }
    [[nodiscard]] static Engine::Button& BuyButton(int index) { return *Row(index).upgradeButton.Get(); }
    [[nodiscard]] static Engine::Vector2 CentreOf(const Engine::Button& button)
    {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and
        // (300, 100) give (200, 70).
        const auto corners = button.GetComponent<Engine::RectTransform>()->WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    [[nodiscard]] static Engine::EventSystem& Events() { return *Engine::EventSystem::Current(); }
    [[nodiscard]] static std::string Cost(int index) { return Row(index).costText->GetText(); }
    [[nodiscard]] static std::string Stat(int index) { return Row(index).statText->GetText(); }

    // The buttons are refreshed explicitly after the wallet changes, so that their usable state
    // matches the new amount before a test presses them.
    void SetWallet(double gold)
    {
        Game().SetTotalCurrency(gold);
        Grid().CheckContainerInteractable();
    }
};

}
