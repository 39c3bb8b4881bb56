/*
 * Ends a boss fight and handles the end panel's buttons. OnBossFightComplete fills the panel,
 * credits a win's reward and advances the level, then opens the panel for input through
 * _endPanelOpen. Whichever button is handled first closes that flag and leads back to the boss
 * menu, so the fight's gold cannot be paid twice. That gold stays apart from the reward, and the
 * claim and skip buttons hand their amount to PayOut.
 */
#include "game/systems/BossLevelCreatorSystem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/multiplier/MultiplierSlider.h"
#include "game/systems/HeroReset.h"

#include <algorithm>
#include <string>

namespace Systems {
namespace {

using Managers::GameManager;

void SetEarnMoreText(double amount)
{
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    if (Engine::Text* text = objects != nullptr ? objects->earnMoreText.Get() : nullptr) {
        text->SetText("Earn More\n<sprite=0>" + Core::Utils::FormatCurrency(Core::Utils::ToInt64(amount)));
        text->Object().SetActive(true);
    }
}

}

void BossLevelCreatorSystem::OnBossFightComplete(bool playerWon)
{
    DidPlayerWin = playerWon;
    SetBossEndGameUI(playerWon);
    HeroReset::AfterBattle();
    // Set last, so a tap is accepted once the reward is credited and the panel is filled.
    _endPanelOpen = true;
}

void BossLevelCreatorSystem::SetBossEndGameUI(bool playerWon)
{
    Engine::Log::Info("SetBossEndGameUI");
    const double gold = LevelGold();
    // The fight's gold alone decides this: a win that earned none shows the continue button, since
    // its reward goes straight to the wallet and nothing is left to claim.
    ShowEndPanelGold(gold != 0.0);
    if (playerWon) {
        // The row is read before currentBossLevel moves on; afterwards it would give the next
        // level's reward. At the last level the minimum below keeps the number at BossLevelCount,
        // so that boss can be fought again.
        const BossLevelData* row = CurrentRow();
        _currentReward = row != nullptr ? row->rewardAmount : 0;
        // Saved at once, in the same frame as the next boss level below.
        if (GameManager* game = GameManager::Instance()) {
            game->AddCurrency(_currentReward, true);
        }
        const double total = gold + _currentReward;
        ShowEndPanelResult(true, "You Beat The Boss!", total);
        SetEarnMoreText((_currentReward + total) * 2.0);
        currentBossLevel = std::min(currentBossLevel + 1, BossLevelCount);
        Managers::SaveManager::SaveBossProgress(currentBossLevel);
    } else {
        ShowEndPanelResult(false, "Better Luck Next Time..", gold);
        SetEarnMoreText(2.0 * gold);
    }
}

void BossLevelCreatorSystem::OnContinueClicked()
{
    if (!_endPanelOpen) {
        return;
    }
    _endPanelOpen = false;
    BaseLevelManager::OnContinueClicked();
    if (GameManager* game = GameManager::Instance()) {
        game->ChangeGameState(GameManager::GameState::BossMenu);
    }
}

void BossLevelCreatorSystem::OnMultiplierClaimClicked()
{
    if (!_endPanelOpen) {
        return;
    }
    _endPanelOpen = false;
    // Boss levels multiply the gold without an advertisement.
    BaseClaim();
    const Multiplier::MultiplierSlider* slider = Multiplier::MultiplierSlider::Instance();
    // Without a slider the amount is 0, but PayOut still runs because it is what leaves the end
    // panel. The task is not awaited, so the flag had to be cleared before it started.
    PayOut(slider != nullptr ? slider->goldEarned : 0.0, GameManager::GameState::BossMenu).Forget();
}

void BossLevelCreatorSystem::OnSkipAdClicked()
{
    if (!_endPanelOpen) {
        return;
    }
    _endPanelOpen = false;
    // The skip cycle advances, but a boss skip shows no interstitial.
    BaseSkip();
    // The gold is read as the argument, before PayOut clears it. A win's reward is not part of it,
    // having been credited at the end of the fight.
    PayOut(LevelGold(), GameManager::GameState::BossMenu).Forget();
}

}
