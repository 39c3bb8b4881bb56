#pragma once

#include "engine/core/Handle.h"
#include "engine/platform/AdMediation.h"

#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Engine {

class Button;
class GameObject;
class Runtime;

// The advertisement's panel over everything in the window: the root blocks every touch below it.
struct AdPanel {
    Handle<GameObject> root;
    Handle<Button> close;
    // Taps on the advertisement itself; may be missing.
    Handle<Button> body;
    // Shows the whole seconds left; 0 once the advertisement has run to its end.
    std::function<void(int secondsLeft)> showSecondsLeft;
};

// Advertisements of the game's own, shown in the game window: loads take a while of real time, an
// advertisement runs a countdown in real time, the app is paused while one shows, and every report
// reaches the main thread in a later frame. Settings make loads or shows fail.
class InWindowAdMediation : public AdMediation, public std::enable_shared_from_this<InWindowAdMediation> {
public:
    struct Settings {
        double loadSeconds = 1.0;
        double rewardedSeconds = 5.0;
        double interstitialSeconds = 3.0;
        bool failLoads = false;
        bool failShows = false;
        double revenue = 0.01;
        std::string networkName = "House";
    };
    using PanelBuilder = std::function<AdPanel(Format)>;

    static constexpr const char* Name = "in_window_mediation";

    // The service runs on the runtime's frames from Install until the runtime ends.
    static std::shared_ptr<InWindowAdMediation> Install(Runtime& runtime, Settings settings, PanelBuilder buildPanel);
    ~InWindowAdMediation() override;
    InWindowAdMediation(const InWindowAdMediation&) = delete;
    InWindowAdMediation& operator=(const InWindowAdMediation&) = delete;

    [[nodiscard]] std::string SourceName() const override { return Name; }
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    void Initialize() override;
    void LoadAd(Format format, const std::string& adUnitId) override;
    [[nodiscard]] bool IsAdReady(const std::string& adUnitId) const override;
    void ShowAd(Format format, const std::string& adUnitId) override;

    [[nodiscard]] bool IsShowing() const { return _showing.has_value(); }
    [[nodiscard]] Settings& CurrentSettings() { return _settings; }
    // Closes the advertisement on screen as its close button does.
    void Close();

private:
    InWindowAdMediation(Runtime& runtime, Settings settings, PanelBuilder buildPanel);

    struct PendingLoad {
        Format format;
        std::string adUnitId;
        double dueTime;
    };
    struct Showing {
        Format format;
        std::string adUnitId;
        AdPanel panel;
        double endTime;
        int secondsShown;
        bool ranToEnd;
    };

    void Tick();
    void CompleteLoads();
    void RunCountdown();
    [[nodiscard]] AdInfo Info(const std::string& adUnitId, bool paid) const;
    // Hands the report to the main thread for the next frame; dropped if the service is gone by then.
    void Report(std::function<void(InWindowAdMediation&)> report);
    void FailDisplay(Format format, const std::string& adUnitId, const std::string& error);

    Runtime& _runtime;
    Settings _settings;
    PanelBuilder _buildPanel;
    int _tickHandler = 0;
    bool _initializing = false;
    bool _initialized = false;
    std::vector<PendingLoad> _loads;
    std::unordered_set<std::string> _readyAds;
    std::optional<Showing> _showing;
};

}
