/*
 * Rebuilds the boss menu as a single entry showing the current boss level and its reward. Old
 * entries are removed before the level source is looked up, so a failed lookup leaves an empty
 * list and not an outdated one.
 */
#include "game/managers/BossLevelGridManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/systems/BossLevelCreatorSystem.h"
#include "game/ui/BossLevelItemUI.h"
#include "game/ui/UiTemplates.h"

#include <algorithm>
#include <string>

namespace Managers {
namespace {

// The reward of the level's table row; a level past the table shows the last row's, which is the level
// the track stops at.
int RewardOf(const Systems::BossLevelCreatorSystem& bosses, int level)
{
    // Must precede the clamp below, whose upper bound would be -1 for an empty table, under its
    // lower bound of 0.
    if (bosses.bossLevels.empty()) {
        Engine::Log::Error("The boss table is empty; boss level " + std::to_string(level) + " shows no reward");
        return 0;
    }
    const int last = static_cast<int>(bosses.bossLevels.size()) - 1;
    // Levels count from 1 and rows from 0. With 5 rows, level 1 reads row 0 and level 7 is held at
    // row 4.
    return bosses.bossLevels[static_cast<std::size_t>(std::clamp(level - 1, 0, last))].rewardAmount;
}

}

void BossLevelGridManager::SetupBossLevelGrid()
{
    Engine::RectTransform* content = contentRectTransform.Get();
    if (content == nullptr || !bossLevelItemPrefab) {
        Engine::Log::Error("The boss menu has no list content or entry template");
        return;
    }
    UI::UiTemplates::DestroyChildren(content->Object());
    const Systems::BossLevelCreatorSystem* bosses = Systems::BossLevelCreatorSystem::Instance();
    if (bosses == nullptr) {
        Engine::Log::Error("No boss level creator: the boss menu stays empty");
        return;
    }
    const int level = bosses->currentBossLevel;
    Engine::GameObject& entry = UI::UiTemplates::Instantiate(*bossLevelItemPrefab, content->GetTransform());
    if (auto* item = entry.GetComponent<UI::BossLevelItemUI>()) {
        item->Initialize(level, RewardOf(*bosses, level));
    }
}

}
