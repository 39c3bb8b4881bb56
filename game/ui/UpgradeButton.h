#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/HoldRepeat.h"

#include <cstdint>

namespace Engine {
class Button;
}

namespace UI {

// A buy button: a tap asks for one purchase, holding it asks again and again. A hold ends when the
// pointer is released or leaves the button, when a drag scrolls the list instead, or when the button
// stops being interactable; the release that ends a hold that has repeated asks for nothing more.
class UpgradeButton : public Engine::Component, public Engine::PointerHandler {
public:
    Engine::Event<> OnUpgradeRequested;
    Engine::Handle<Engine::Button> button;
    HoldRepeat hold;

    void StopContinuousUpgrade() { hold.End(); }
    [[nodiscard]] bool IsHolding() const { return hold.IsHolding(); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    [[nodiscard]] bool HandlesPointerDown() const override { return true; }
    // Drags go on to the scrolling list, which ends the press.
    [[nodiscard]] bool HandlesDrag() const override { return false; }
    // The button on the same object takes the click.
    [[nodiscard]] bool HandlesClick() const override { return false; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnClicked();
    [[nodiscard]] bool CanBuy() const;
    [[nodiscard]] bool PointerStillOver() const;

    Engine::SubscriptionId _clickSubscription = 0;
    // The frame whose release ended a hold that had bought; its click is that release.
    std::int64_t _holdReleaseFrame = -1;
};

}
