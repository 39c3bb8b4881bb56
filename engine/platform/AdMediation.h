#pragma once

#include "engine/events/Event.h"

#include <optional>
#include <string>

namespace Engine {

// What the mediation service tells about one advertisement.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    // Set only when the game names a placement when it shows the advertisement.
    std::optional<std::string> placement;
    // In US dollars; 0 until the advertisement has paid.
    double revenue = 0.0;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// A full-screen advertisement service that loads and shows rewarded and interstitial advertisements,
// a runtime service. Every report comes on the main thread, in a frame after the call that caused it.
class AdMediation {
public:
    enum class Format { Rewarded, Interstitial };

    // The reports of one format. A load ends in exactly one loaded or load-failed report; a show in a
    // displayed report and later a hidden one, or in a display-failed report.
    struct FormatEvents {
        Event<const std::string&, const AdInfo&> OnLoaded;
        Event<const std::string&, const std::string&> OnLoadFailed;
        Event<const std::string&, const AdInfo&> OnDisplayed;
        Event<const std::string&, const AdInfo&> OnClicked;
        Event<const std::string&, const AdInfo&> OnHidden;
        Event<const std::string&, const std::string&, const AdInfo&> OnDisplayFailed;
        Event<const std::string&, const AdInfo&> OnRevenuePaid;
        // Rewarded advertisements only.
        Event<const std::string&, const AdReward&, const AdInfo&> OnRewardReceived;
    };

    virtual ~AdMediation() = default;

    // The service's fixed name, which revenue records carry as their source.
    [[nodiscard]] virtual std::string SourceName() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Reports initialised once, however often it is asked.
    virtual void Initialize() = 0;
    virtual void LoadAd(Format format, const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowAd(Format format, const std::string& adUnitId) = 0;

    Event<> OnInitialized;
    [[nodiscard]] FormatEvents& Events(Format format) { return format == Format::Rewarded ? _rewarded : _interstitial; }

private:
    FormatEvents _rewarded;
    FormatEvents _interstitial;
};

}
