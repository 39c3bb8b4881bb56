/*
 * Acts as an advertisement service inside the game window, driven by Tick in the input phase of
 * each frame. LoadAd queues a load; once its time has come, CompleteLoads marks the ad unit as
 * ready. ShowAd uses that up, puts the panel on screen and pauses the app; RunCountdown counts the
 * seconds, and Close removes the panel and ends the pause. The service's own events are not raised
 * on the spot but posted through Report, so listeners run after the call that caused them.
 */
#include "engine/platform/desktop/InWindowAdMediation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::shared_ptr<InWindowAdMediation> InWindowAdMediation::Install(Runtime& runtime, Settings settings, PanelBuilder buildPanel)
{
    // The constructor is private, so make_shared cannot be used. A shared_ptr must own the object
    // before the first Report, which relies on weak_from_this.
    std::shared_ptr<InWindowAdMediation> service(new InWindowAdMediation(runtime, std::move(settings), std::move(buildPanel)));
    runtime.SetService<AdMediation>(service);
    return service;
}

InWindowAdMediation::InWindowAdMediation(Runtime& runtime, Settings settings, PanelBuilder buildPanel)
    : _runtime(runtime), _settings(std::move(settings)), _buildPanel(std::move(buildPanel))
{
    _tickHandler = _runtime.AddPhaseHandler(FramePhase::Input, [this] { Tick(); });
}

InWindowAdMediation::~InWindowAdMediation()
{
    // The handler captures this, so it has to go before the object does.
    _runtime.RemovePhaseHandler(_tickHandler);
    // Balances the pause raised by ShowAd when the service goes with an advertisement still on
    // screen.
    if (_showing) {
        AppLifecycle::OnPause.Raise(false);
    }
}

void InWindowAdMediation::Initialize()
{
    if (_initialized || _initializing) {
        return;
    }
    // Covers the time until the report runs: a second Initialize in between does nothing, and
    // IsInitialized turns true only with OnInitialized.
    _initializing = true;
    Report([](InWindowAdMediation& self) {
        self._initializing = false;
        self._initialized = true;
        self.OnInitialized.Raise();
    });
}

void InWindowAdMediation::LoadAd(Format format, const std::string& adUnitId)
{
    if (!_initialized) {
        Report([format, adUnitId](InWindowAdMediation& self) {
            self.Events(format).OnLoadFailed.Raise(adUnitId, "the advertisement service is not initialised");
        });
        return;
    }
    // With the clock at 12.0 and loadSeconds 1.0 the load is due at 13.0; a negative setting
    // counts as 0. Loads of the same ad unit are not merged: each gets its own report.
    _loads.push_back({format, adUnitId, _runtime.GetClock().realTime + std::max(0.0, _settings.loadSeconds)});
}

bool InWindowAdMediation::IsAdReady(const std::string& adUnitId) const { return _readyAds.contains(adUnitId); }

void InWindowAdMediation::ShowAd(Format format, const std::string& adUnitId)
{
    if (_showing) {
        FailDisplay(format, adUnitId, "another advertisement is showing");
        return;
    }
    if (_settings.failShows) {
        FailDisplay(format, adUnitId, "the advertisement settings make every show fail");
        return;
    }
    if (!_readyAds.contains(adUnitId)) {
        FailDisplay(format, adUnitId, "no advertisement is loaded for this ad unit");
        return;
    }
    AdPanel panel = _buildPanel ? _buildPanel(format) : AdPanel{};
    GameObject* root = panel.root.Get();
    if (root == nullptr) {
        FailDisplay(format, adUnitId, "the advertisement panel could not be built");
        return;
    }
    // Taken only now, so an attempt that failed above leaves the advertisement ready. The next
    // show needs a new load.
    _readyAds.erase(adUnitId);
    root->DontDestroyOnLoad();
    const double seconds = format == Format::Rewarded ? _settings.rewardedSeconds : _settings.interstitialSeconds;
    // The -1 equals no count of seconds, so the first RunCountdown sees a change and fills in the
    // number.
    _showing = Showing{format, adUnitId, std::move(panel), _runtime.GetClock().realTime + std::max(0.0, seconds), -1, false};
    if (Button* close = _showing->panel.close.Get()) {
        close->onClick.AddListener([this] { Close(); });
    }
    if (Button* body = _showing->panel.body.Get()) {
        body->onClick.AddListener([this, format, adUnitId] {
            Report([format, adUnitId](InWindowAdMediation& self) {
                self.Events(format).OnClicked.Raise(adUnitId, self.Info(adUnitId, false));
            });
        });
    }
    AppLifecycle::OnPause.Raise(true);
    Log::Info(format == Format::Rewarded ? "A rewarded advertisement is showing" : "An interstitial advertisement is showing");
    Report([format, adUnitId](InWindowAdMediation& self) {
        self.Events(format).OnDisplayed.Raise(adUnitId, self.Info(adUnitId, false));
    });
    // An interstitial pays when shown, a rewarded advertisement when its countdown ends.
    if (format == Format::Interstitial) {
        Report([format, adUnitId](InWindowAdMediation& self) {
            self.Events(format).OnRevenuePaid.Raise(adUnitId, self.Info(adUnitId, true));
        });
    }
    RunCountdown();
}

void InWindowAdMediation::Close()
{
    if (!_showing) {
        return;
    }
    // Copied out, since the reset below destroys the originals before the report uses them.
    const Format format = _showing->format;
    const std::string adUnitId = _showing->adUnitId;
    if (GameObject* root = _showing->panel.root.Get()) {
        Destroy(root);
    }
    _showing.reset();
    AppLifecycle::OnPause.Raise(false);
    Log::Info("The advertisement was closed");
    Report([format, adUnitId](InWindowAdMediation& self) {
        self.Events(format).OnHidden.Raise(adUnitId, self.Info(adUnitId, false));
    });
}

void InWindowAdMediation::Tick()
{
    CompleteLoads();
    RunCountdown();
}

void InWindowAdMediation::CompleteLoads()
{
    const double now = _runtime.GetClock().realTime;
    for (std::size_t index = 0; index < _loads.size();) {
        if (_loads[index].dueTime > now) {
            ++index;
            continue;
        }
        // Copied because erase moves the next entry into this slot; for the same reason index
        // stays put afterwards.
        const PendingLoad load = _loads[index];
        _loads.erase(_loads.begin() + static_cast<std::ptrdiff_t>(index));
        // Read when the load falls due, so a change through CurrentSettings still affects loads
        // already waiting.
        if (_settings.failLoads) {
            Report([load](InWindowAdMediation& self) {
                self.Events(load.format).OnLoadFailed.Raise(load.adUnitId, "no fill: the advertisement settings make every load fail");
            });
            continue;
        }
        _readyAds.insert(load.adUnitId);
        Report([load](InWindowAdMediation& self) {
            self.Events(load.format).OnLoaded.Raise(load.adUnitId, self.Info(load.adUnitId, false));
        });
    }
}

void InWindowAdMediation::RunCountdown()
{
    if (!_showing) {
        return;
    }
    if (_showing->panel.root.Get() == nullptr) {
        // The panel went with a scene the game tore down; the advertisement ends as if closed.
        Close();
        return;
    }
    const double left = _showing->endTime - _runtime.GetClock().realTime;
    // Rounded up, so 4.2 seconds left show as 5, and 0 appears only when the time is over.
    const int seconds = left > 0.0 ? static_cast<int>(std::ceil(left)) : 0;
    if (seconds != _showing->secondsShown) {
        _showing->secondsShown = seconds;
        if (_showing->panel.showSecondsLeft) {
            _showing->panel.showSecondsLeft(seconds);
        }
    }
    if (seconds > 0 || _showing->ranToEnd) {
        return;
    }
    // The panel stays until Close, and Tick comes back here each frame; the flag keeps revenue and
    // reward from being reported again. Closing a rewarded advertisement before this point brings
    // no reward.
    _showing->ranToEnd = true;
    Log::Info("The advertisement ran to its end");
    if (_showing->format == Format::Rewarded) {
        const std::string adUnitId = _showing->adUnitId;
        Report([adUnitId](InWindowAdMediation& self) {
            self.Events(Format::Rewarded).OnRevenuePaid.Raise(adUnitId, self.Info(adUnitId, true));
        });
        Report([adUnitId](InWindowAdMediation& self) {
            self.Events(Format::Rewarded).OnRewardReceived.Raise(adUnitId, AdReward{"reward", 1}, self.Info(adUnitId, true));
        });
    }
}

AdInfo InWindowAdMediation::Info(const std::string& adUnitId, bool paid) const
{
    return AdInfo{adUnitId, _settings.networkName, std::nullopt, paid ? _settings.revenue : 0.0};
}

void InWindowAdMediation::Report(std::function<void(InWindowAdMediation&)> report)
{
    // The weak pointer lets the service go while reports wait; lock keeps it alive while one runs.
    _runtime.MainThread().Post([weak = weak_from_this(), report = std::move(report)] {
        if (auto self = weak.lock()) {
            report(*self);
        }
    });
}

void InWindowAdMediation::FailDisplay(Format format, const std::string& adUnitId, const std::string& error)
{
    Report([format, adUnitId, error](InWindowAdMediation& self) {
        self.Events(format).OnDisplayFailed.Raise(adUnitId, error, self.Info(adUnitId, false));
    });
}

}
