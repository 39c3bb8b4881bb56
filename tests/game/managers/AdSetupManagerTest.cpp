/*
 * Runs the advertisement manager against the in-window mediation service in a stepped world and
 * checks which reports come, in which order and frame, and which caller action runs after them.
 * The fixture sets the service's timings before a test loads the main scene; ReportLog collects
 * what the service raises, and the tests step the world to let loads, shows and closes take
 * effect. Further tests cover the pause during a show, the attribution file and the retry delays,
 * which follow one counter shared by both formats.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/desktop/FileAttribution.h"
#include "engine/platform/desktop/InWindowAdMediation.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/platform/Screen.h"
#include "game/core/StringConstants.h"
#include "game/managers/AdSetupManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace GameTests {
namespace {

using Format = Engine::AdMediation::Format;
using Managers::AdSetupManager;

// The frame shows that a report came after the call that caused it; the scaled time lets the retry
// test measure gaps in game time.
struct Report {
    Format format;
    std::string kind;
    std::int64_t frame;
    double scaledTime;
};

// Every report of the service, in order, with the frame it came in.
class ReportLog {
public:
    // The callbacks keep a pointer to this log, so it has to stay at one address once built; the
    // fixture therefore constructs it in place as a member.
    explicit ReportLog(Engine::AdMediation& service)
    {
        _initialized = service.OnInitialized.Subscribe([this] { ++initializedReports; });
        for (Format format : {Format::Rewarded, Format::Interstitial}) {
            auto& events = service.Events(format);
            using Info = const Engine::AdInfo&;
            using Text = const std::string&;
            events.OnLoaded.Subscribe([this, format](Text, Info) { Add(format, "loaded"); });
            events.OnLoadFailed.Subscribe([this, format](Text, Text error) {
                EXPECT_FALSE(error.empty());
                Add(format, "load failed");
            });
            events.OnDisplayed.Subscribe([this, format](Text, Info) { Add(format, "displayed"); });
            events.OnHidden.Subscribe([this, format](Text, Info) { Add(format, "hidden"); });
            events.OnDisplayFailed.Subscribe([this, format](Text, Text error, Info) {
                EXPECT_FALSE(error.empty());
                Add(format, "display failed");
            });
            events.OnRevenuePaid.Subscribe([this, format](Text, Info) { Add(format, "revenue"); });
            events.OnRewardReceived.Subscribe([this, format](Text, const Engine::AdReward&, Info) { Add(format, "reward"); });
        }
    }

    // The kinds of the shows' reports, loads left out.
    [[nodiscard]] std::vector<std::string> ShowKinds() const
    {
        // Loads are left out because they can fall between the reports of a show at moments that
        // the tests don't fix.
        std::vector<std::string> kinds;
        for (const Report& report : reports) {
            if (report.kind != "loaded" && report.kind != "load failed") {
                kinds.push_back(report.kind);
            }
        }
        return kinds;
    }
    [[nodiscard]] int Count(const std::string& kind) const
    {
        return static_cast<int>(std::count_if(reports.begin(), reports.end(), [&kind](const Report& r) { return r.kind == kind; }));
    }

    std::vector<Report> reports;
    int initializedReports = 0;

private:
    void Add(Format format, const char* kind)
    {
        reports.push_back({format, kind, Engine::Time::FrameCount(), Engine::Time::ScaledTime()});
    }

    Engine::SubscriptionId _initialized = 0;
};

// The members are built in the order of their declaration, and that order matters: the report log
// looks up the service in the runtime of the world, so the world has to exist first.
class AdSetupManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Preferences::SetInt("FirstTime", 0);
        // These values go in before the scene loads, so the first loads already use them. The
        // short durations are what the tests step against: a rewarded show counts as watched after
        // 2 s, an interstitial after 1 s.
        auto& settings = Service().CurrentSettings();
        settings.loadSeconds = 0.5;
        settings.rewardedSeconds = 2.0;
        settings.interstitialSeconds = 1.0;
        settings.revenue = 0.25;
        settings.networkName = "Test Network";
    }

    [[nodiscard]] Engine::InWindowAdMediation& Service()
    {
        // The cast reaches the settings, IsShowing and Close of the concrete service. The result
        // is dereferenced unchecked, so the runtime must have registered the in-window service.
        return *dynamic_cast<Engine::InWindowAdMediation*>(world.Runtime().GetService<Engine::AdMediation>());
    }
    // Valid only while an instance exists; the tests call it after they have loaded the main
    // scene.
    [[nodiscard]] static AdSetupManager& Ads() { return *AdSetupManager::Instance(); }
    [[nodiscard]] static const std::string& UnitOf(Format format)
    {
        return format == Format::Rewarded ? Core::StringConstants::RewardedAdUnitId() : Core::StringConstants::InterAdUnitId();
    }

    void LoadAndWaitUntilReady()
    {
        world.LoadMainScene();
        // Waits for both formats, because either may be shown next and a show before its load ends
        // in a display failure.
        ASSERT_TRUE(world.StepUntil([this] {
            return Service().IsAdReady(UnitOf(Format::Rewarded)) && Service().IsAdReady(UnitOf(Format::Interstitial));
        }));
    }

    [[nodiscard]] std::vector<nlohmann::json> AttributionLines() const
    {
        std::vector<nlohmann::json> lines;
        std::ifstream file(world.DataFolder() / Engine::FileAttribution::FileName);
        for (std::string line; std::getline(file, line);) {
            // Each line is a complete JSON record of its own. A malformed line makes parse throw,
            // which fails the test.
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    TestSupport::LogCapture log;
    TestSupport::GameWorld world;
    ReportLog reports{Service()};
};

// One row of the show table. The expected kinds leave out loads, and the two flags at the end say
// whether each caller action runs exactly once or not at all.
struct ShowCase {
    std::string name;
    Format format;
    bool failShows;
    // Shown before any advertisement has loaded.
    bool early;
    bool watchToEnd;
    std::vector<std::string> expected;
    bool actionRuns;
    bool noRewardRuns;
};

// GoogleTest finds this overload by its name and prints the case name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class AdShowTest : public AdSetupManagerTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdShowTest, ReportsTheShowInOrderInLaterFramesAndRunsTheRightAction)
{
    const ShowCase& c = GetParam();
    Service().CurrentSettings().failShows = c.failShows;
    if (c.early) {
        // With a load time of 1000 s no advertisement can be ready when the show is asked for a
        // moment later. It has to be set before the scene starts the loads.
        Service().CurrentSettings().loadSeconds = 1000.0;
        world.LoadMainScene();
    } else {
        LoadAndWaitUntilReady();
    }
    // Drops the reports of the initial loads, which came before the call and would break the frame
    // comparison below.
    reports.reports.clear();
    int actions = 0;
    int noRewards = 0;
    const std::int64_t callFrame = Engine::Time::FrameCount();
    if (c.format == Format::Rewarded) {
        Ads().ShowRewardedAd([&actions] { ++actions; }, [&noRewards] { ++noRewards; });
    } else {
        Ads().ShowInterstitialAd([&actions] { ++actions; });
    }
    // The service has to hold its reports back for a later frame, so that a caller is never called
    // back while still inside its own show call.
    EXPECT_TRUE(reports.reports.empty()) << "a report came inside the call";
    world.Step(3);
    // A show that failed is not on screen, so there is nothing to watch or close.
    if (Service().IsShowing()) {
        if (c.watchToEnd) {
            // Runs 0.1 s past the durations from SetUp; the two places must change together.
            world.Runtime().StepSeconds((c.format == Format::Rewarded ? 2.0 : 1.0) + 0.1);
        }
        Service().Close();
    }
    world.Step(3);

    EXPECT_EQ(reports.ShowKinds(), c.expected);
    for (const Report& report : reports.reports) {
        EXPECT_GT(report.frame, callFrame);
        // The service may load either format again during these frames, so only reports of the
        // show itself must carry the format of the case.
        if (report.kind != "loaded" && report.kind != "load failed") {
            EXPECT_EQ(report.format, c.format) << report.kind;
        }
    }
    EXPECT_EQ(actions, c.actionRuns ? 1 : 0);
    EXPECT_EQ(noRewards, c.noRewardRuns ? 1 : 0);
    EXPECT_FALSE(Service().IsShowing());
}

// A rewarded show closed early brings neither revenue nor reward and runs the no-reward action. An
// interstitial earns its revenue and runs its action even when closed at once. If it fails to
// show, nothing runs, because its call takes no second action.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdShowTest,
    ::testing::Values(
        ShowCase{"RewardedWatchedToTheEnd", Format::Rewarded, false, false, true, {"displayed", "revenue", "reward", "hidden"}, true, false},
        ShowCase{"RewardedClosedEarly", Format::Rewarded, false, false, false, {"displayed", "hidden"}, false, true},
        ShowCase{"RewardedShowFails", Format::Rewarded, true, false, false, {"display failed"}, false, true},
        ShowCase{"RewardedNotLoadedYet", Format::Rewarded, false, true, false, {"display failed"}, false, true},
        ShowCase{"Interstitial", Format::Interstitial, false, false, true, {"displayed", "revenue", "hidden"}, true, false},
        ShowCase{"InterstitialClosedAtOnce", Format::Interstitial, false, false, false, {"displayed", "revenue", "hidden"}, true, false},
        ShowCase{"InterstitialShowFails", Format::Interstitial, true, false, false, {"display failed"}, false, false}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

TEST_F(AdSetupManagerTest, AShownAdvertisementPausesTheGameAndBlocksTheScreenUntilItCloses)
{
    LoadAndWaitUntilReady();
    Engine::Time::SetTimeScale(1.0f);
    Ads().ShowRewardedAd([] {});
    // The show takes effect in a later frame, so one step passes before the two clocks are read.
    world.Step();
    const double scaled = Engine::Time::ScaledTime();
    const double real = Engine::Time::RealtimeSinceStartup();
    world.Runtime().StepSeconds(1.0);
    // The comparison is exact because scaled time must stand still, while the real clock below
    // moves on by the full second.
    EXPECT_EQ(Engine::Time::ScaledTime(), scaled);
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup() - real, 1.0, 0.05);
    const Engine::Vector2 centre{static_cast<float>(Engine::Screen::Width()) / 2.0f, static_cast<float>(Engine::Screen::Height()) / 2.0f};
    const Engine::Graphic* hit = Engine::EventSystem::Raycast(centre);
    ASSERT_NE(hit, nullptr);
    // The topmost hit in the middle of the screen belongs to the canvas with sorting order 1000,
    // so touches there reach the advertisement and not the game.
    EXPECT_EQ(Engine::Canvas::Of(hit->Object())->sortingOrder, 1000);

    Service().Close();
    world.Step();
    world.Runtime().StepSeconds(1.0);
    EXPECT_NEAR(Engine::Time::ScaledTime() - scaled, 1.0, 0.05);
    // The scale from before the show comes back, here the 1.0 set above.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(AdSetupManagerTest, ARewardReportedAfterHiddenStillPaysAndANewShowDropsThePendingAction)
{
    LoadAndWaitUntilReady();
    int first = 0;
    int noReward = 0;
    Ads().ShowRewardedAd([&first] { ++first; }, [&noReward] { ++noReward; });
    world.Step(2);
    // The events are raised by hand, since the service itself reports the reward before hidden.
    // Raising hidden this way does not close the show, which the second half of the test relies
    // on.
    const Engine::AdInfo info{UnitOf(Format::Rewarded), "Test Network", std::nullopt, 0.25};
    auto& events = Service().Events(Format::Rewarded);
    // Some services report in this order.
    events.OnHidden.Raise(info.adUnitId, info);
    EXPECT_EQ(noReward, 1);
    EXPECT_EQ(first, 0);
    events.OnRewardReceived.Raise(info.adUnitId, Engine::AdReward{"reward", 1}, info);
    // The first reward uses up the pending action, so a repeated report must not pay again and the
    // count stays at 1.
    events.OnRewardReceived.Raise(info.adUnitId, Engine::AdReward{"reward", 1}, info);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(noReward, 1);

    int replaced = 0;
    int second = 0;
    Ads().ShowRewardedAd([&replaced] { ++replaced; });
    // Still showing the first advertisement: this show fails and drops its action.
    Ads().ShowRewardedAd([&second] { ++second; });
    // The display failures arrive in later frames. Only after these steps is the pending action
    // gone, so the reward raised next finds nothing to run.
    world.Step(2);
    events.OnRewardReceived.Raise(info.adUnitId, Engine::AdReward{"reward", 1}, info);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(second, 0);
    Service().Close();
    world.Step(2);
}

TEST_F(AdSetupManagerTest, AttributionRecordsTheStartAndEveryRevenueWithoutLoggingIdentifiers)
{
    LoadAndWaitUntilReady();
    Ads().ShowInterstitialAd({});
    // Two frames are enough here, because an interstitial earns its revenue without being watched
    // to the end.
    world.Step(2);
    Service().Close();
    world.Step(2);
    ASSERT_TRUE(world.StepUntil([this] { return Service().IsAdReady(UnitOf(Format::Rewarded)); }));
    Ads().ShowRewardedAd([] {});
    // A rewarded show pays only once its 2.0 s are over, so closing it sooner would leave the
    // third line out of the file.
    world.Runtime().StepSeconds(2.2);
    Service().Close();
    world.Step(2);

    const auto lines = AttributionLines();
    // One start record and one revenue record for each of the two shows.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["record"], "start");
    EXPECT_EQ(lines[0]["environment"], "production");
    EXPECT_EQ(lines[0]["sendInBackground"], true);
    EXPECT_EQ(lines[0]["logLevel"], "verbose");
    const Format formats[] = {Format::Interstitial, Format::Rewarded};
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const auto& line = lines[index];
        EXPECT_EQ(line["record"], "adRevenue");
        EXPECT_EQ(line["source"], Engine::InWindowAdMediation::Name);
        EXPECT_EQ(line["revenue"], 0.25);
        EXPECT_EQ(line["currency"], "USD");
        EXPECT_EQ(line["network"], "Test Network");
        EXPECT_EQ(line["adUnit"], UnitOf(formats[index - 1]));
        // The key must be present with an explicit null, because looking up a missing key in a
        // const JSON object is not allowed.
        EXPECT_TRUE(line["placement"].is_null());
    }

    // Searches the raw text as well, so that an identifier in a field not compared above is found
    // too.
    std::ifstream file(world.DataFolder() / Engine::FileAttribution::FileName);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const std::string* identifier :
         {&Core::StringConstants::AttributionAppToken(), &Core::StringConstants::MediationSdkKey()}) {
        // An empty string is found at position 0 of every text, so the search below would fail
        // without any identifier having been written.
        ASSERT_FALSE(identifier->empty());
        EXPECT_EQ(written.find(*identifier), std::string::npos);
    }
    // The log must also be free of the ad unit ids, which the attribution file may hold: its
    // adUnit field is compared with them above.
    for (const auto& message : log.Messages()) {
        for (const std::string* identifier :
             {&Core::StringConstants::AttributionAppToken(), &Core::StringConstants::RewardedAdUnitId(),
              &Core::StringConstants::InterAdUnitId(), &Core::StringConstants::BannerAdUnitId(),
              &Core::StringConstants::MediationSdkKey()}) {
            EXPECT_EQ(message.text.find(*identifier), std::string::npos) << message.text;
        }
    }
}

TEST(AdRetryDelay, DoublesFromTwoSecondsAndStopsAtSixtyFour)
{
    // The delay is 2 to the power of the attempt with the exponent held at 6, so attempt 5 waits
    // 32 s and attempts 6, 7 and 20 all wait 64 s.
    const std::map<int, double> expected{{1, 2.0}, {2, 4.0}, {3, 8.0}, {4, 16.0}, {5, 32.0}, {6, 64.0}, {7, 64.0}, {20, 64.0}};
    for (const auto& [attempt, seconds] : expected) {
        EXPECT_EQ(AdSetupManager::RetryDelaySeconds(attempt), seconds) << attempt;
    }
}

TEST_F(AdSetupManagerTest, FailedLoadsRetryOnTheSharedCounterUntilALoadSucceeds)
{
    Service().CurrentSettings().failLoads = true;
    Service().CurrentSettings().loadSeconds = 0.0;
    // The network check asks for a start in its creation step and the manager again in its start.
    world.Platform().NetworkReachability().SetStatus(Engine::Reachability::Status::ViaLocalAreaNetwork);
    world.LoadMainScene();
    // Long frames keep the two minutes of game time quick to run.
    for (int frame = 0; frame < 2800; ++frame) {
        // 2800 frames of 0.05 s make 140 s of game time.
        world.Runtime().Step(0.05f);
    }
    // However many parts ask for a start, the service may report only one initialization.
    EXPECT_EQ(reports.initializedReports, 1);

    std::vector<Report> failures;
    for (const Report& report : reports.reports) {
        if (report.kind == "load failed") {
            failures.push_back(report);
        }
    }
    // With both first loads failing near 0 s, failures 1 and 2 wait 2 s and 4 s. The formats then
    // fail in turn at about 2, 4, 10, 20, 42, 84 and 106 s, which makes nine; the tenth would come
    // near 148 s, after the loop has ended.
    ASSERT_GE(failures.size(), 9u);
    // After failure k (counter k) the same format is loaded again 2^min(6, k) s later; it fails a
    // frame or two after the request.
    for (std::size_t k = 0; k < failures.size(); ++k) {
        // Looks for the next failure of the same format and stops there. The last failure of each
        // format has no successor and is not compared.
        for (std::size_t next = k + 1; next < failures.size(); ++next) {
            if (failures[next].format != failures[k].format) {
                continue;
            }
            // k counts from 0, while the shared counter already stands at 1 after the first
            // failure.
            const double delay = AdSetupManager::RetryDelaySeconds(static_cast<int>(k) + 1);
            // The tolerance of 0.15 s is three of the long frames, which covers the rounding to
            // whole frames and the short wait for the failure.
            EXPECT_NEAR(failures[next].scaledTime - failures[k].scaledTime, delay, 0.15) << "after failure " << k + 1;
            break;
        }
    }
    // No load has succeeded so far, so nothing has reset the counter and it equals the failures of
    // both formats together.
    EXPECT_EQ(Ads().RetryAttempt(), static_cast<int>(failures.size()));

    Service().CurrentSettings().failLoads = false;
    // The pending retry can be up to 64 s away, hence the explicit limit of 4200 frames.
    ASSERT_TRUE(world.StepUntil([this] { return Ads().RetryAttempt() == 0; }, 60 * 70));
    // One format is enough: a single successful load resets the shared counter while the other may
    // still be waiting for its retry.
    EXPECT_TRUE(Service().IsAdReady(UnitOf(Format::Rewarded)) || Service().IsAdReady(UnitOf(Format::Interstitial)));
}

}
}
