/*
 * Builds the full-screen panel for an advertisement: a canvas holding a backdrop, title, pressable
 * card, countdown line and close button. Build creates the elements through UiFactory, then
 * returns pointers to the canvas and both buttons along with a callback that rewrites the
 * countdown. The format decides only the wording; layout and colours are the same for both.
 * Pressing and closing are not handled here but by whoever receives the Engine::AdPanel.
 */
#include "content/services/AdPanels.h"

#include "content/ui/UiFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"

#include <string>

namespace Content::AdPanels {
namespace {

constexpr int SortingOrder = 1000;
constexpr Engine::Color Backdrop{0.03f, 0.04f, 0.08f, 0.97f};
constexpr Engine::Color Card{0.2f, 0.42f, 0.3f, 1.0f};
constexpr Engine::Color CloseColor{0.85f, 0.27f, 0.25f, 1.0f};
const TextLook Heading{110.0f, Engine::Color::White(), true};
const TextLook Body{70.0f, Engine::Color::White(), true};

}

Engine::AdPanel Build(Engine::AdMediation::Format format)
{
    const bool rewarded = format == Engine::AdMediation::Format::Rewarded;
    auto& canvas = UiFactory::Canvas(rewarded ? "Rewarded Advertisement" : "Interstitial Advertisement", SortingOrder);
    // Takes every touch, so nothing of the game below can be pressed while the advertisement shows.
    UiFactory::Image(canvas, "Advertisement Backdrop", Placement::Stretch(), nullptr, Backdrop);
    // Anchored to the top centre: on the 2960-high reference screen the title's pivot sits at 2960
    // - 420 = 2540.
    UiFactory::Label(canvas, "Advertisement Title", Placement::At({0.5f, 1.0f}, {0.0f, -420.0f}, {1300.0f, 160.0f}),
                     rewarded ? "REWARDED ADVERTISEMENT" : "ADVERTISEMENT", Heading);
    auto body = UiFactory::Button(canvas, "Advertisement Card", Placement::At({0.5f, 0.5f}, {0.0f, 100.0f}, {1200.0f, 1200.0f}),
                                  "SKIRMISH\n\nLead your army to victory!", Engine::SpriteLibrary::Get("ui/panel"), Card, Heading);
    // Starts empty; its text comes from the first call of showSecondsLeft.
    auto& countdown = UiFactory::Label(canvas, "Advertisement Countdown",
                                       Placement::At({0.5f, 0.0f}, {0.0f, 620.0f}, {1300.0f, 120.0f}), "", Body);
    auto close = UiFactory::Button(canvas, "Advertisement Close Button", Placement::At({0.5f, 0.0f}, {0.0f, 340.0f}, {600.0f, 200.0f}),
                                   "CLOSE", Engine::SpriteLibrary::Get("ui/button"), CloseColor, Heading);

    // The callback outlives this function and may outlive the canvas, so it holds a handle, which
    // gives null once the label is gone, and not a reference.
    Engine::Handle<Engine::Text> label(countdown);
    auto showSecondsLeft = [label, rewarded](int secondsLeft) {
        Engine::Text* text = label.Get();
        if (text == nullptr) {
            return;
        }
        // For a rewarded panel 3 gives "Reward in 3 s", while 0 or less gives the closing text.
        // Only the text changes: the close button is not switched on or off here.
        if (secondsLeft > 0) {
            text->SetText((rewarded ? "Reward in " : "Ends in ") + std::to_string(secondsLeft) + " s");
        } else {
            text->SetText(rewarded ? "Reward earned! Close to collect it." : "Close to go on.");
        }
    };
    return Engine::AdPanel{&canvas, close.button, body.button, showSecondsLeft};
}

}
