// Runs the game's main scene in a window for a script that plays boss level 1 with the mouse: it prints
// where to click next ("click <what> at X Y", window pixels from the top left) once that button has
// come to rest, the path to drag over the field ("drag the field along X,Y X,Y ..."), and what happened
// ("boss battle started", "boss fight ended: victory|defeat; wallet W; level gold G", "back in the boss
// menu; wallet W; boss level L").
// Usage: BossRoad DATA_FOLDER
#include "tests/probes/ProbeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/AppEntry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/BossLevelGridManager.h"
#include "game/managers/GameManager.h"
#include "game/systems/BossLevelCreatorSystem.h"
#include "game/ui/BossLevelItemUI.h"

#include <cmath>
#include <cstdio>

namespace {

using Managers::GameManager;
using State = GameManager::GameState;

constexpr int RestFrames = 20;

// A button's centre in window pixels once it is shown, usable and has stayed put for RestFrames frames.
class Target {
public:
    bool Settled(const Engine::Button* button)
    {
        if (button == nullptr || !button->Object().ActiveInHierarchy() || !button->Interactable()) {
            _still = 0;
            return false;
        }
        const auto* rect = button->Object().GetComponent<Engine::RectTransform>();
        if (rect == nullptr) {
            return false;
        }
        const auto corners = rect->WorldCorners();
        const Engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        _still = std::fabs(centre.x - _centre.x) < 0.5f && std::fabs(centre.y - _centre.y) < 0.5f ? _still + 1 : 0;
        _centre = centre;
        return _still >= RestFrames;
    }

    void Announce(const char* what) const
    {
        std::printf("click %s at %d %d\n", what, static_cast<int>(std::lround(_centre.x)),
                    static_cast<int>(std::lround(static_cast<float>(Engine::Screen::Height()) - _centre.y)));
        std::fflush(stdout);
    }

private:
    Engine::Vector2 _centre{-1.0f, -1.0f};
    int _still = 0;
};

const Engine::Button* FightButton()
{
    const auto* grid = Engine::Runtime::Current().FindFirstObjectByType<Managers::BossLevelGridManager>();
    if (grid == nullptr || !grid->HasStarted()) {
        return nullptr;
    }
    const auto* entry = Engine::Runtime::Current().FindFirstObjectByType<UI::BossLevelItemUI>();
    return entry != nullptr ? entry->playButton.Get() : nullptr;
}

// Rows of the lower field half a unit apart, below the placement line, as window points.
void AnnounceFieldPath()
{
    const Engine::Camera* camera = Core::ObjectReferences::Instance()->mainCamera.Get();
    std::printf("drag the field along");
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 11; ++column) {
            const Engine::Vector2 point =
                camera->WorldToScreenPoint({-2.5f + 0.5f * static_cast<float>(column), -1.0f - 0.5f * static_cast<float>(row), 0.0f});
            std::printf(" %d,%d", static_cast<int>(std::lround(point.x)),
                        static_cast<int>(std::lround(static_cast<float>(Engine::Screen::Height()) - point.y)));
        }
    }
    std::printf("\n");
    std::fflush(stdout);
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        return 2;
    }
    Engine::Runtime runtime;
    Probes::LoadMainScene(runtime, argv[1]);

    enum class Stage { MainMenu, BossMenu, Setup, Placing, Placed, Battle, EndPanel, Leaving, Done } stage = Stage::MainMenu;
    Target target;
    const int handler = runtime.AddPhaseHandler(Engine::FramePhase::Render, [&stage, &target] {
        GameManager* game = GameManager::Instance();
        const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
        if (game == nullptr || objects == nullptr) {
            return;
        }
        const State state = game->CurrentState();
        switch (stage) {
        case Stage::MainMenu:
            if (state == State::MainMenu && target.Settled(objects->bossTabButton.Get())) {
                target.Announce("the boss tab");
                stage = Stage::BossMenu;
            }
            return;
        case Stage::BossMenu:
            if (state == State::BossMenu && target.Settled(FightButton())) {
                target.Announce("the fight button");
                stage = Stage::Setup;
            }
            return;
        case Stage::Setup:
            if (state == State::BossSetup && target.Settled(objects->pawnButton.Get())) {
                target.Announce("the pawn button");
                AnnounceFieldPath();
                stage = Stage::Placing;
            }
            return;
        case Stage::Placing:
            // Once the finger has left the field with units placed.
            if (Managers::BattleManager::Instance()->UsedCapacity() > 0 && Engine::Input::TouchCount() == 0 &&
                target.Settled(objects->battleButton.Get())) {
                target.Announce("the battle button");
                stage = Stage::Placed;
            }
            return;
        case Stage::Placed:
            if (state == State::BossBattle) {
                std::printf("boss battle started\n");
                std::fflush(stdout);
                stage = Stage::Battle;
            }
            return;
        case Stage::Battle:
            if (state == State::BossVictory || state == State::BossDefeat) {
                std::printf("boss fight ended: %s; wallet %.0f; level gold %.0f\n", state == State::BossVictory ? "victory" : "defeat",
                            game->TotalPlayerCurrency(), game->EachLevelCurrency());
                std::fflush(stdout);
                stage = Stage::EndPanel;
            }
            return;
        case Stage::EndPanel:
            if (game->EachLevelCurrency() == 0.0 ? target.Settled(objects->continueButton.Get()) : target.Settled(objects->skipAdButton.Get())) {
                target.Announce(game->EachLevelCurrency() == 0.0 ? "the continue button" : "the skip button");
                stage = Stage::Leaving;
            }
            return;
        case Stage::Leaving:
            if (state == State::BossMenu) {
                std::printf("back in the boss menu; wallet %.0f; boss level %d\n", game->TotalPlayerCurrency(),
                            Systems::BossLevelCreatorSystem::Instance()->currentBossLevel);
                std::fflush(stdout);
                stage = Stage::Done;
            }
            return;
        case Stage::Done: return;
        }
    });
    const char* arguments[] = {argv[0]};
    const int result = Engine::RunApp(runtime, 1, arguments);
    runtime.RemovePhaseHandler(handler);
    return result;
}
