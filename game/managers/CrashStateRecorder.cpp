/*
 * Gathers progress and currency values into a snapshot and hands them to the crash reporter as one
 * line of text when they differ from the last one sent. A manager that does not exist leaves its
 * fields at the snapshot's defaults.
 */
#include "game/managers/CrashStateRecorder.h"

#include "engine/platform/CrashReporting.h"
#include "game/managers/GameManager.h"
#include "game/systems/BossLevelCreatorSystem.h"
#include "game/systems/LevelCreatorSystem.h"

#include <sstream>

namespace Managers {

void CrashStateRecorder::Refresh(Engine::CrashReporting& reporting)
{
    Snapshot now;
    if (const GameManager* game = GameManager::Instance()) {
        now.gameState = static_cast<std::int32_t>(game->CurrentState());
        now.wallet = game->TotalPlayerCurrency();
        now.levelGold = game->EachLevelCurrency();
    }
    if (const auto* levels = Systems::LevelCreatorSystem::Instance()) {
        now.level = levels->CurrentLevel;
    }
    if (const auto* bosses = Systems::BossLevelCreatorSystem::Instance()) {
        now.bossLevel = bosses->currentBossLevel;
    }
    // Without _written, a first snapshot equal to the initial _last would never be sent.
    if (_written && now == _last) {
        return;
    }
    _last = now;
    _written = true;
    std::ostringstream text;
    text << "gameState=" << now.gameState << " level=" << now.level << " bossLevel=" << now.bossLevel
         << " wallet=" << now.wallet << " levelGold=" << now.levelGold;
    reporting.SetGameState(text.str());
}

}
