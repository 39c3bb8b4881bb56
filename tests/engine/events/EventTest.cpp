/*
 * Raises events whose handlers change the subscriptions during the call, and checks observable
 * values that notify on change. The parameterised test subscribes A, B and C, lets A act in the
 * middle of a raise, then raises again, so each case fixes both the immediate and the lasting
 * effect. Removals count at once, while additions wait for the next raise.
 */
#include "engine/events/Event.h"
#include "engine/events/ObservableValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Three handlers A, B and C, subscribed in that order; the case decides what A does when called.
struct RaiseCase {
    const char* name;
    // Self is the id of A and later is the id of B, which has not been called yet when A runs.
    std::function<void(Engine::Event<int>&, Calls&, Engine::SubscriptionId self, Engine::SubscriptionId later)> duringA;
    Calls firstRaise;
    Calls secondRaise;
};

class EventRaiseTest : public testing::TestWithParam<RaiseCase> {};

TEST_P(EventRaiseTest, HandlersMayChangeTheSubscriptionsWhileBeingCalled)
{
    Engine::Event<int> event;
    Calls calls;
    // The ids exist only after Subscribe returns, so the handler captures these variables by
    // reference and reads them when the event is raised.
    Engine::SubscriptionId a = 0;
    Engine::SubscriptionId b = 0;
    a = event.Subscribe([&](int value) {
        calls.push_back("A" + std::to_string(value));
        GetParam().duringA(event, calls, a, b);
    });
    b = event.Subscribe([&](int value) { calls.push_back("B" + std::to_string(value)); });
    event.Subscribe([&](int value) { calls.push_back("C" + std::to_string(value)); });

    // The values 1 and 2 end up in the entries, so "A1" and "A2" tell the two raises apart.
    event.Raise(1);
    EXPECT_EQ(calls, GetParam().firstRaise);
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, GetParam().secondRaise);
}

// Some of these cases remove A while A is running, so its function has to stay usable until it
// returns. Clear also stops B and C, although both were subscribed when the raise began.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventRaiseTest,
    testing::Values(
        RaiseCase{"NothingChanges", [](auto&, auto&, auto, auto) {}, {"A1", "B1", "C1"}, {"A2", "B2", "C2"}},
        RaiseCase{"SubscribeJoinsFromTheNextRaise",
                  [](Engine::Event<int>& event, Calls& calls, auto self, auto) {
                      // A removes itself so that the second raise does not add another D. The
                      // first raise still calls B and C, and D is first heard in the second.
                      event.Unsubscribe(self);
                      event.Subscribe([&calls](int value) { calls.push_back("D" + std::to_string(value)); });
                  },
                  {"A1", "B1", "C1"},
                  {"B2", "C2", "D2"}},
        RaiseCase{"UnsubscribeSelf", [](Engine::Event<int>& event, Calls&, auto self, auto) { event.Unsubscribe(self); },
                  {"A1", "B1", "C1"}, {"B2", "C2"}},
        RaiseCase{"UnsubscribeALaterHandler",
                  [](Engine::Event<int>& event, Calls&, auto, auto later) { event.Unsubscribe(later); },
                  {"A1", "C1"}, {"A2", "C2"}},
        RaiseCase{"ClearStopsTheRaise", [](Engine::Event<int>& event, Calls&, auto, auto) { event.Clear(); }, {"A1"}, {}}),
    [](const testing::TestParamInfo<RaiseCase>& info) { return std::string(info.param.name); });

TEST(EventTest, RaiseInsideAHandlerReachesEveryone)
{
    Engine::Event<> event;
    int depth = 0;
    int calls = 0;
    event.Subscribe([&] {
        ++calls;
        // Only the first call raises again; without this guard the handler would recurse without
        // end. The outer and the nested raise make two calls.
        if (depth++ == 0) {
            event.Raise();
        }
    });
    event.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(EventTest, ReportsSubscribers)
{
    Engine::Event<bool> event;
    EXPECT_FALSE(event.HasSubscribers());
    const auto id = event.Subscribe([](bool) {});
    EXPECT_TRUE(event.HasSubscribers());
    EXPECT_EQ(event.SubscriberCount(), 1u);
    // An id that was never handed out is ignored and the existing subscription stays.
    event.Unsubscribe(id + 100);
    EXPECT_EQ(event.SubscriberCount(), 1u);
    event.Unsubscribe(id);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(ObservableValueTest, SubscriberHearsTheCurrentValueAtOnceThenEveryChange)
{
    Engine::ObservableValue<bool> sound{true};
    std::vector<bool> heard;
    const auto id = sound.Subscribe([&heard](bool value) { heard.push_back(value); });
    EXPECT_EQ(heard, std::vector<bool>{true});

    // Setting the value it already has is silent. Of these four calls the first and third change
    // nothing, so after the initial true only false and true are heard.
    sound.SetValue(true);
    sound.SetValue(false);
    sound.SetValue(false);
    sound.SetValue(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));

    sound.Unsubscribe(id);
    sound.SetValue(false);
    EXPECT_EQ(heard.size(), 3u);
    // Without subscribers the value still changes; unsubscribing ends just the notifications.
    EXPECT_FALSE(sound.Value());
}

}
