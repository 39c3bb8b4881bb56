#pragma once

#include "engine/async/Routine.h"
#include "engine/events/Event.h"
#include "engine/platform/AdMediation.h"
#include "game/core/Singleton.h"
#include "game/managers/CrashStateRecorder.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Managers {

// The game's one link to the advertisement, attribution and crash-reporting services. It keeps one
// rewarded and one interstitial advertisement loaded, retries failed loads with a growing delay, and
// runs a caller's action when a rewarded advertisement grants its reward or an interstitial one shows.
class AdSetupManager : public Core::Singleton<AdSetupManager> {
public:
    // The delay before the next load after the shared failure counter reached the attempt.
    [[nodiscard]] static double RetryDelaySeconds(int attempt);

    // onComplete runs once, when the reward is granted, even when the service reports it after the
    // advertisement was hidden. onNoReward runs once when the advertisement failed to show, or was
    // hidden before a reward came; a reward that still comes after it pays all the same.
    void ShowRewardedAd(std::function<void()> onComplete, std::function<void()> onNoReward = {});
    // onComplete (may be empty) runs once, when the advertisement is displayed.
    void ShowInterstitialAd(std::function<void()> onComplete);
    void InitializeAdMediation();
    // Drops the pending rewarded action, e.g. when the player chose another way while it was pending.
    void ClearRewardedCallback();

    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using Format = Engine::AdMediation::Format;

    [[nodiscard]] static Engine::AdMediation* Mediation();
    void InitAttributionConfig();
    void InitCrashReporting();
    void OnSdkInitialized();
    void InitializeInterstitialAds(Engine::AdMediation& mediation);
    void InitializeRewardedAds(Engine::AdMediation& mediation);
    void LoadRewardedAd();
    void LoadInterstitial();
    void OnLoadFailed(Format format);
    Engine::Routine RetryLoad(Format format, double delaySeconds);
    void InvokeCurrentRewardedCallback();
    void InvokeCurrentInterstitialCallback();
    void InvokeNoRewardCallback();
    void TrackAdRevenue(const Engine::AdInfo& adInfo);
    template <class... Args>
    void Listen(Engine::Event<Args...>& event, std::function<void(Args...)> handler);

    int _retryAttempt = 0;
    std::function<void()> _currentRewardedCallback;
    std::function<void()> _currentNoRewardCallback;
    std::function<void()> _currentInterstitialCallback;
    bool _rewardGranted = false;
    bool _listensForInitialized = false;
    bool _formatsSetUp = false;
    Engine::AdMediation* _mediation = nullptr;
    std::vector<std::function<void()>> _unsubscribers;
    CrashStateRecorder _crashState;
};

}
