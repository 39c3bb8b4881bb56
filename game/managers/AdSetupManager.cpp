/*
 * Starts the attribution, crash-reporting and advertisement services and runs the interstitial and
 * rewarded advertisements. Start begins the set-up; once the mediation service announces that it
 * is initialized, OnSdkInitialized wires the handlers of both formats and requests the first
 * loads. From then on the service's events drive everything: they reload advertisements, retry
 * failed loads after a growing delay, forward revenue and run the callbacks stored by the show
 * methods. Each callback slot holds one action and is emptied before that action runs.
 * Subscriptions made through Listen are undone in OnDestroy.
 */
#include "game/managers/AdSetupManager.h"

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/CrashReporting.h"
#include "game/core/StringConstants.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Managers {
namespace {

constexpr int MaxRetryExponent = 6;

// Gives null both when no runtime exists and when the service is not installed, so callers need
// just one check. Services are looked up at each use instead of being kept.
template <class Service>
Service* FindService()
{
    return Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().GetService<Service>() : nullptr;
}

}

// Doubles with each failure up to a cap: attempt 1 waits 2 seconds, attempt 3 waits 8, and attempt
// 6 or later waits 64.
double AdSetupManager::RetryDelaySeconds(int attempt) { return std::pow(2.0, std::min(MaxRetryExponent, attempt)); }

// Keeps the object across scene changes, so the subscriptions and pending callbacks outlive the
// scene that created them.
void AdSetupManager::Awake() { Object().DontDestroyOnLoad(); }

void AdSetupManager::Start()
{
    // The order matters: the first two steps throw when their service is missing, and a throw
    // skips the steps after it. The catch keeps the failure from leaving Start.
    try {
        InitAttributionConfig();
        InitCrashReporting();
        InitializeAdMediation();
    } catch (...) {
        Engine::Log::CaughtError("The advertisement services could not be started");
    }
}

void AdSetupManager::LateUpdate()
{
    if (auto* crash = FindService<Engine::CrashReporting>()) {
        _crashState.Refresh(*crash);
    }
}

void AdSetupManager::OnDestroy()
{
    // The unsubscribers hold references to events inside the mediation service. They run only
    // while that same service is still installed, since after a replacement those references could
    // point to a destroyed object.
    if (_mediation != nullptr && _mediation == Mediation()) {
        for (auto& unsubscribe : _unsubscribers) {
            unsubscribe();
        }
    }
    _unsubscribers.clear();
    Singleton::OnDestroy();
}

Engine::AdMediation* AdSetupManager::Mediation() { return FindService<Engine::AdMediation>(); }

void AdSetupManager::InitAttributionConfig()
{
    auto* attribution = FindService<Engine::Attribution>();
    if (attribution == nullptr) {
        throw std::runtime_error("no attribution service is installed");
    }
    Engine::Attribution::Config config;
    config.appToken = Core::StringConstants::AttributionAppToken();
    config.environment = Engine::Attribution::Environment::Production;
    config.sendInBackground = true;
    config.logLevel = Engine::Attribution::LogLevel::Verbose;
    attribution->Start(config);
}

void AdSetupManager::InitCrashReporting()
{
    auto* crash = FindService<Engine::CrashReporting>();
    if (crash == nullptr) {
        throw std::runtime_error("no crash-reporting service is installed");
    }
    auto& mainThread = Engine::Runtime::Current().MainThread();
    // Captures a handle instead of a bare pointer, because this component may be gone by the time
    // the check reports.
    crash->CheckAndFixDependencies([&mainThread, self = Engine::Handle<AdSetupManager>(this)](Engine::CrashReporting::DependencyStatus status) {
        // The outcome is handled on the main thread, whichever thread reports it.
        mainThread.Post([self, status] {
            // Looked up again rather than captured: the service may have been removed between the
            // report and this posted step.
            auto* reporting = FindService<Engine::CrashReporting>();
            if (self.Get() == nullptr || reporting == nullptr) {
                return;
            }
            if (status == Engine::CrashReporting::DependencyStatus::Available) {
                reporting->SetReportUncaughtErrorsAsFatal(true);
                return;
            }
            Engine::Log::Error(std::string("Could not resolve all app-services dependencies: ") +
                               Engine::CrashReporting::StatusName(status));
        });
    });
}

void AdSetupManager::InitializeAdMediation()
{
    Engine::AdMediation* mediation = Mediation();
    if (mediation == nullptr) {
        Engine::Log::Error("No advertisement service is installed; advertisements are off");
        return;
    }
    if (mediation->IsInitialized()) {
        return;
    }
    // A second call before initialization finishes asks the service again but does not subscribe
    // twice.
    if (!_listensForInitialized) {
        _listensForInitialized = true;
        _mediation = mediation;
        // Subscribed before Initialize is called, so an announcement made during that call is
        // heard too.
        Listen(mediation->OnInitialized, std::function<void()>([this] { OnSdkInitialized(); }));
    }
    mediation->Initialize();
}

// Subscribes and records how to undo it. The event is captured by reference, so it has to outlive
// the stored unsubscriber or the unsubscriber must not be run.
template <class... Args>
void AdSetupManager::Listen(Engine::Event<Args...>& event, std::function<void(Args...)> handler)
{
    const Engine::SubscriptionId id = event.Subscribe(std::move(handler));
    _unsubscribers.push_back([&event, id] { event.Unsubscribe(id); });
}

void AdSetupManager::OnSdkInitialized()
{
    Engine::AdMediation* mediation = Mediation();
    // A repeated announcement must not wire the handlers twice, as each event would then be
    // handled double. An announcement from a service other than the one subscribed to is ignored
    // as well.
    if (_formatsSetUp || mediation == nullptr || mediation != _mediation) {
        return;
    }
    _formatsSetUp = true;
    InitializeInterstitialAds(*mediation);
    InitializeRewardedAds(*mediation);
}

void AdSetupManager::InitializeInterstitialAds(Engine::AdMediation& mediation)
{
    using Info = const Engine::AdInfo&;
    using Text = const std::string&;
    auto& events = mediation.Events(Format::Interstitial);
    Listen(events.OnLoaded, std::function<void(Text, Info)>([this](Text, Info) { _retryAttempt = 0; }));
    Listen(events.OnLoadFailed, std::function<void(Text, Text)>([this](Text, Text) { OnLoadFailed(Format::Interstitial); }));
    // The caller's action runs as soon as the advertisement is on screen, not when it closes.
    Listen(events.OnDisplayed, std::function<void(Text, Info)>([this](Text, Info) { InvokeCurrentInterstitialCallback(); }));
    Listen(events.OnClicked, std::function<void(Text, Info)>([](Text, Info) {}));
    Listen(events.OnHidden, std::function<void(Text, Info)>([this](Text, Info) {
        // Normally empty by now, since display has run it; clearing keeps a leftover action from
        // firing with the next advertisement.
        _currentInterstitialCallback = nullptr;
        LoadInterstitial();
    }));
    Listen(events.OnDisplayFailed, std::function<void(Text, Text, Info)>([this](Text, Text, Info) {
        _currentInterstitialCallback = nullptr;
        LoadInterstitial();
    }));
    Listen(events.OnRevenuePaid, std::function<void(Text, Info)>([this](Text, Info info) { TrackAdRevenue(info); }));
    // Requested last, so that the handlers above are in place for the outcome.
    LoadInterstitial();
}

void AdSetupManager::InitializeRewardedAds(Engine::AdMediation& mediation)
{
    using Info = const Engine::AdInfo&;
    using Text = const std::string&;
    auto& events = mediation.Events(Format::Rewarded);
    Listen(events.OnLoaded, std::function<void(Text, Info)>([this](Text, Info) { _retryAttempt = 0; }));
    Listen(events.OnLoadFailed, std::function<void(Text, Text)>([this](Text, Text) { OnLoadFailed(Format::Rewarded); }));
    // The next advertisement is requested while this one is still showing.
    Listen(events.OnDisplayed, std::function<void(Text, Info)>([this](Text, Info) { LoadRewardedAd(); }));
    Listen(events.OnClicked, std::function<void(Text, Info)>([](Text, Info) {}));
    Listen(events.OnRevenuePaid, std::function<void(Text, Info)>([this](Text, Info info) { TrackAdRevenue(info); }));
    // Some services report the reward after the advertisement is hidden, so hiding keeps the action.
    Listen(events.OnHidden, std::function<void(Text, Info)>([this](Text, Info) {
        // Without a reward so far, the no-reward action runs on hiding. The reward action stays
        // stored, so a reward reported later still runs it, after the no-reward action.
        if (!_rewardGranted) {
            InvokeNoRewardCallback();
        }
        LoadRewardedAd();
    }));
    Listen(events.OnDisplayFailed, std::function<void(Text, Text, Info)>([this](Text, Text, Info) {
        // Dropped before the no-reward action runs, so a failed display cannot lead to a reward
        // and that action may itself begin a new show.
        _currentRewardedCallback = nullptr;
        InvokeNoRewardCallback();
        LoadRewardedAd();
    }));
    Listen(events.OnRewardReceived, std::function<void(Text, const Engine::AdReward&, Info)>(
                                        [this](Text, const Engine::AdReward&, Info) { InvokeCurrentRewardedCallback(); }));
    LoadRewardedAd();
}

void AdSetupManager::LoadRewardedAd()
{
    if (Engine::AdMediation* mediation = Mediation()) {
        mediation->LoadAd(Format::Rewarded, Core::StringConstants::RewardedAdUnitId());
    }
}

void AdSetupManager::LoadInterstitial()
{
    if (Engine::AdMediation* mediation = Mediation()) {
        mediation->LoadAd(Format::Interstitial, Core::StringConstants::InterAdUnitId());
    }
}

void AdSetupManager::OnLoadFailed(Format format)
{
    // Both formats share this counter, and a successful load of either resets it. A rewarded
    // failure followed by an interstitial one thus waits 2 and then 4 seconds.
    ++_retryAttempt;
    StartRoutine(RetryLoad(format, RetryDelaySeconds(_retryAttempt)));
}

Engine::Routine AdSetupManager::RetryLoad(Format format, double delaySeconds)
{
    // Suspends only this routine; the load is requested when the delay has passed.
    co_await Engine::WaitForSeconds(delaySeconds);
    if (format == Format::Rewarded) {
        LoadRewardedAd();
    } else {
        LoadInterstitial();
    }
}

void AdSetupManager::ShowRewardedAd(std::function<void()> onComplete, std::function<void()> onNoReward)
{
    // A new show replaces whatever actions an earlier one left behind.
    _currentRewardedCallback = std::move(onComplete);
    _currentNoRewardCallback = std::move(onNoReward);
    // Has to be reset for each show: a value left true by the previous one would suppress the
    // no-reward action when this advertisement is hidden.
    _rewardGranted = false;
    Engine::AdMediation* mediation = Mediation();
    // Without wired handlers no report of the service would be heard, so the show counts as failed.
    if (mediation == nullptr || !_formatsSetUp) {
        Engine::Log::Warning("The advertisement service is not ready; the rewarded advertisement is not shown");
        _currentRewardedCallback = nullptr;
        // Posted rather than called directly, so the caller's action does not run inside its own
        // call to this method. The handle covers destruction in between.
        Engine::Runtime::Current().MainThread().Post([self = Engine::Handle<AdSetupManager>(this)] {
            if (AdSetupManager* ads = self.Get()) {
                ads->InvokeNoRewardCallback();
            }
        });
        return;
    }
    const std::string& adUnit = Core::StringConstants::RewardedAdUnitId();
    if (!mediation->IsAdReady(adUnit)) {
        LoadRewardedAd();
    }
    mediation->ShowAd(Format::Rewarded, adUnit);
}

void AdSetupManager::ShowInterstitialAd(std::function<void()> onComplete)
{
    _currentInterstitialCallback = std::move(onComplete);
    if (Engine::AdMediation* mediation = Mediation()) {
        mediation->ShowAd(Format::Interstitial, Core::StringConstants::InterAdUnitId());
    }
}

// Lets a caller withdraw both actions, for instance before it goes away; a reward arriving
// afterwards is still noted but runs nothing.
void AdSetupManager::ClearRewardedCallback()
{
    _currentRewardedCallback = nullptr;
    _currentNoRewardCallback = nullptr;
}

void AdSetupManager::InvokeCurrentRewardedCallback()
{
    // Set before the action runs, since hiding reads it to decide whether the no-reward action is
    // due.
    _rewardGranted = true;
    _currentNoRewardCallback = nullptr;
    // The exchange empties the slot before the call. A repeated report then finds nothing to run,
    // and an action that starts another show can store its own callback without having it wiped on
    // return.
    if (auto callback = std::exchange(_currentRewardedCallback, nullptr)) {
        callback();
    }
}

void AdSetupManager::InvokeCurrentInterstitialCallback()
{
    if (auto callback = std::exchange(_currentInterstitialCallback, nullptr)) {
        callback();
    }
}

void AdSetupManager::InvokeNoRewardCallback()
{
    if (auto callback = std::exchange(_currentNoRewardCallback, nullptr)) {
        callback();
    }
}

void AdSetupManager::TrackAdRevenue(const Engine::AdInfo& adInfo)
{
    auto* attribution = FindService<Engine::Attribution>();
    Engine::AdMediation* mediation = Mediation();
    // Revenue reports are dropped silently when either service is absent; the mediation service is
    // needed for the source name.
    if (attribution == nullptr || mediation == nullptr) {
        return;
    }
    Engine::Attribution::AdRevenue record;
    record.source = mediation->SourceName();
    record.revenue = adInfo.revenue;
    // The amount is passed on unconverted under this fixed currency code.
    record.currency = "USD";
    record.network = adInfo.networkName;
    record.adUnit = adInfo.adUnitId;
    record.placement = adInfo.placement;
    attribution->TrackAdRevenue(record);
}

}
