#pragma once

// A panel that hands out gold: debug builds only, never in a build for players.
#ifndef NDEBUG

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace UI {

// The testers' panel: one button adds a million gold, the other wipes the saved progress, loads the
// defaults and quits, so that nothing read only at start-up is written back over the wiped store.
class TesterUI : public Engine::Component {
public:
    static constexpr double TestGold = 1000000.0;

    Engine::Handle<Engine::Button> resetButton;
    Engine::Handle<Engine::Button> addGoldButton;
    Engine::Handle<Engine::Text> testerText;
    Engine::Handle<Engine::Text> totalCurrencyText;

    // Shows the wallet and binds the two buttons, replacing this panel's earlier bindings, so that a
    // panel shown again still acts once per tap.
    void Initialize();

protected:
    void OnDestroy() override;

private:
    struct Binding {
        Engine::Handle<Engine::Button> button;
        Engine::SubscriptionId id = 0;
    };

    void AddGold();
    Engine::Task<void> ResetAsync();
    void ShowWallet();
    void Bind(Binding& binding, const Engine::Handle<Engine::Button>& button, void (*action)(TesterUI&));
    static void Unbind(Binding& binding);

    Binding _resetBinding;
    Binding _addGoldBinding;
};

}

#endif
