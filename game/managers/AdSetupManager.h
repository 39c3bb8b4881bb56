#pragma once

#include "game/core/Singleton.h"

#include <functional>

namespace Managers {

// The game's link to the advertisement service. A rewarded advertisement runs the caller's action
// only when it grants its reward.
class AdSetupManager : public Core::Singleton<AdSetupManager> {
public:
    void ShowRewardedAd(std::function<void()> onComplete);

private:
    std::function<void()> _currentRewardedCallback;
};

}
