/*
 * Keeps one preferences store as a service of the current runtime and has it saved at the end of
 * each frame and on quit or background notices. Store() installs a default store on first use, and
 * Install adds the hooks once per runtime. The hooks look the store up each time they run, so
 * replacing the store needs no new subscription.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/Runtime.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/prefs/PreferencesFolder.h"

namespace Engine {
namespace {

// Ties the current store to the runtime's frames and to the application's quit and background
// notices, for as long as the runtime lives.
class PreferencesHooks {
public:
    explicit PreferencesHooks(Runtime& runtime)
        : _quit(AppLifecycle::OnQuit.Subscribe([] { Preferences::FlushNow(); }))
        , _background(AppLifecycle::OnBackground.Subscribe([] { Preferences::FlushNow(); }))
    {
        // The runtime owns the handler, so the reference cannot outlive it.
        (void)runtime.AddPhaseHandler(FramePhase::EndOfFrame, [&runtime] {
            if (auto* store = runtime.GetService<PreferencesStore>()) {
                store->Save();
            }
        });
    }
    ~PreferencesHooks()
    {
        // The subscriptions belong to AppLifecycle and not to this object, so they have to be
        // taken back by hand.
        AppLifecycle::OnQuit.Unsubscribe(_quit);
        AppLifecycle::OnBackground.Unsubscribe(_background);
    }
    PreferencesHooks(const PreferencesHooks&) = delete;
    PreferencesHooks& operator=(const PreferencesHooks&) = delete;

private:
    SubscriptionId _quit;
    SubscriptionId _background;
};

}

void Preferences::Install(std::shared_ptr<PreferencesStore> store)
{
    auto& runtime = Runtime::Current();
    runtime.SetService(std::move(store));
    if (runtime.GetService<PreferencesHooks>() == nullptr) {
        runtime.SetService(std::make_shared<PreferencesHooks>(runtime));
    }
}

PreferencesStore& Preferences::Store()
{
    auto& runtime = Runtime::Current();
    if (auto* store = runtime.GetService<PreferencesStore>()) {
        return *store;
    }
    Install(std::make_shared<PreferencesStore>(PreferencesFolder::Default()));
    return *runtime.GetService<PreferencesStore>();
}

void Preferences::FlushNow()
{
    if (!Runtime::HasCurrent()) {
        return;
    }
    // Looked up directly rather than through Store(), which would install a store and read its
    // files merely to flush nothing.
    if (auto* store = Runtime::Current().GetService<PreferencesStore>()) {
        store->Save();
    }
}

}
