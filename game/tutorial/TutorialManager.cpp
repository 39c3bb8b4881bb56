#include "game/tutorial/TutorialManager.h"

#include "game/managers/BattleManager.h"
#include "game/managers/GameManager.h"

namespace Tutorial {

void TutorialManager::OnUnitPlaced(int) {}

void TutorialManager::OnUnitDeleted() {}

TutorialState TutorialManager::GetTutorialState() const
{
    TutorialState state;
    state.tutorialActive = tutorialActive;
    state.teachingUpgrade = teachingUpgrade;
    if (const Managers::GameManager* game = Managers::GameManager::Instance()) {
        state.lastGameState = static_cast<int>(game->CurrentState());
    }
    if (const Managers::BattleManager* battle = Managers::BattleManager::Instance()) {
        state.battleStarted = battle->BattleStarted();
    }
    return state;
}

}
