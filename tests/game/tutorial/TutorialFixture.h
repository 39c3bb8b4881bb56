#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/ManageScene.h"
#include "game/managers/SaveManager.h"
#include "game/managers/UpgradeGridManager.h"
#include "game/tutorial/Highlighter.h"
#include "game/tutorial/PlacementPointer.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UpgradeContainer.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace GameTests {

// A first run of the game in a data folder that outlives it, so that a test can quit half-way and start
// again on the same store. Taps are a finger on the screen, as the player's.
class TutorialFixture : public ::testing::Test {
public:
    using GameState = Managers::GameManager::GameState;

    void SetUp() override { Start(); }
    void TearDown() override
    {
        Engine::Input::Reset();
        Engine::Time::SetTimeScale(1.0f);
    }

    // A store as a quitting player left it, read by the next start.
    void Seed(const std::function<void()>& write)
    {
        world.reset();
        world.emplace(folder.Path());
        write();
        Engine::Preferences::FlushNow();
        world.reset();
        Start();
    }

    void Start()
    {
        world.emplace(folder.Path());
        world->LoadMainScene();
        // The tutorial starts one frame after it is enabled, and the upgrade resume waits one more.
        world->Step(3);
    }

    // Quits without anything more being written and starts the game again on the same store.
    void Restart()
    {
        world.reset();
        Start();
    }

    [[nodiscard]] static Tutorial::TutorialManager& Tutor() { return *Tutorial::TutorialManager::Instance(); }
    [[nodiscard]] static Managers::GameManager& Game() { return *Managers::GameManager::Instance(); }
    [[nodiscard]] static Core::ObjectReferences& Objects() { return *Core::ObjectReferences::Instance(); }
    [[nodiscard]] static Managers::BattleManager& Battle() { return *Managers::BattleManager::Instance(); }
    [[nodiscard]] static Tutorial::Highlighter& Highlight() { return *Tutor().highlighter.Get(); }
    [[nodiscard]] static GameState State() { return Game().CurrentState(); }

    // The trigger of the highlight on show, or empty while none is.
    [[nodiscard]] static std::string Shown()
    {
        return Highlight().Object().ActiveInHierarchy() ? Highlight().CurrentEventTrigger() : std::string();
    }
    [[nodiscard]] static bool OverlayCatchesTaps() { return Tutor().highlighterCanvasGroup->blocksRaycasts; }
    [[nodiscard]] static std::optional<Tutorial::TutorialState> Record() { return Managers::SaveManager::Instance()->LoadTutorialState(); }

    [[nodiscard]] static Engine::Vector2 CentreOf(const Engine::GameObject& object)
    {
        const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    [[nodiscard]] static Engine::Vector2 ScreenOf(Engine::Vector3 world) { return Objects().mainCamera->WorldToScreenPoint(world); }

    // A finger down for one frame, fed as the platform feeds it: after the frame's input reset.
    void Tap(Engine::Vector2 screen)
    {
        world->Platform().QueueInput([screen] { Engine::Input::TouchDown(0, screen); });
        world->Step();
        world->Platform().QueueInput([screen] { Engine::Input::TouchUp(0, screen); });
        world->Step();
    }
    void TapHighlight() { Tap(CentreOf(Highlight().Object())); }
    void TapGhost(int index) { Tap(CentreOf(Tutor().placementPointer->dummyUnits[static_cast<std::size_t>(index)]->Object())); }

    [[nodiscard]] static Managers::UpgradeGridManager* Grid()
    {
        return Engine::Runtime::Current().FindFirstObjectByType<Managers::UpgradeGridManager>();
    }
    [[nodiscard]] bool WaitForUpgradeLesson()
    {
        return world->StepUntil([] { return Shown() == "OnUpgradeMenu"; }, 1200);
    }
    [[nodiscard]] static Engine::Button& BuyButton(int row) { return *Grid()->allContainers[static_cast<std::size_t>(row)]->upgradeButton.Get(); }

    // A restart after the drag lesson resumes at the upgrade lesson.
    void SeedTheUpgradeResume()
    {
        Seed([] {
            Tutorial::TutorialState state;
            state.tutorialActive = true;
            state.battleStarted = true;
            state.wasGrenadeTaught = true;
            Managers::SaveManager::Instance()->SaveTutorialState(state);
        });
    }

    // The upgrade resume, its tab tapped and the menu built.
    void OpenTheUpgradeLessonAfterARestart()
    {
        SeedTheUpgradeResume();
        TapHighlight();
        ASSERT_TRUE(WaitForUpgradeLesson());
    }

    // The first run up to the tutorial battle's start: the pawn, two archers, the battle button.
    void PlaceTheArmyAndStartTheBattle()
    {
        TapHighlight();
        TapGhost(0);
        TapHighlight();
        TapGhost(1);
        TapGhost(2);
        TapHighlight();
    }

    TestSupport::TempFolder folder;
    std::optional<TestSupport::GameWorld> world;
};

}
