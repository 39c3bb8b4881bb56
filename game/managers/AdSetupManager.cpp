#include "game/managers/AdSetupManager.h"

namespace Managers {

void AdSetupManager::ShowRewardedAd(std::function<void()> onComplete) { _currentRewardedCallback = std::move(onComplete); }

}
