/*
 * Fills in a boss level entry and starts that level when its button is tapped. Awake reports
 * missing references, Initialize sets the labels and ties the button to the level, and Play passes
 * the level to BossLevelCreatorSystem, at most once per entry.
 */
#include "game/ui/BossLevelItemUI.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/managers/SoundManager.h"
#include "game/systems/BossLevelCreatorSystem.h"

#include <string>

namespace UI {

// Only reports; the other methods skip whatever part is missing.
void BossLevelItemUI::Awake()
{
    if (!levelText) {
        Engine::Log::Error("LevelText is not assigned in BossLevelItemUI");
    }
    if (!rewardText) {
        Engine::Log::Error("RewardText is not assigned in BossLevelItemUI");
    }
    if (!playButton) {
        Engine::Log::Error("PlayButton is not assigned in BossLevelItemUI");
    }
}

void BossLevelItemUI::Initialize(int level, int reward)
{
    if (level < 1 || reward < 0) {
        Engine::Log::Error("Invalid level (" + std::to_string(level) + ") or reward (" + std::to_string(reward) +
                           ") for BossLevelItemUI");
        return;
    }
    if (Engine::Text* label = levelText.Get()) {
        label->SetText("Level " + std::to_string(level));
    }
    if (Engine::Text* label = rewardText.Get()) {
        label->SetText("<sprite=0>" + std::to_string(reward));
    }
    if (Engine::Button* button = playButton.Get()) {
        // Without this, a second Initialize would leave the old listener in place, and a tap would
        // start the earlier level.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, level] { Play(level); });
    }
}

void BossLevelItemUI::Play(int level)
{
    if (_played) {
        return;
    }
    _played = true;
    if (Engine::Button* button = playButton.Get()) {
        button->SetInteractable(false);
    }
    Managers::SoundManager::PlayButtonClick();
    Systems::BossLevelCreatorSystem* bosses = Systems::BossLevelCreatorSystem::Instance();
    if (bosses == nullptr) {
        Engine::Log::Error("No boss level creator to start boss level " + std::to_string(level));
        return;
    }
    // SetupBossLevel takes no argument, so the level has to be stored before the call.
    bosses->currentBossLevel = level;
    bosses->SetupBossLevel();
}

}
