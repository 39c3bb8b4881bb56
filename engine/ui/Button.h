#pragma once

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

// A clickable element. Listeners bound by the scene are kept apart from those added by code, so that
// code can remove all of its own (RemoveAllListeners) without touching the scene's.
class Button : public Component, public PointerHandler {
public:
    class ClickEvent {
    public:
        SubscriptionId AddListener(std::function<void()> listener) { return _code.Subscribe(std::move(listener)); }
        void RemoveListener(SubscriptionId id) { _code.Unsubscribe(id); }
        void RemoveAllListeners() { _code.Clear(); }
        SubscriptionId AddSceneListener(std::function<void()> listener) { return _scene.Subscribe(std::move(listener)); }
        [[nodiscard]] std::size_t ListenerCount() const { return _code.SubscriberCount(); }
        void Invoke() const
        {
            _scene.Raise();
            _code.Raise();
        }

    private:
        Event<> _scene;
        Event<> _code;
    };

    ClickEvent onClick;

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    Color normalColor = Color::White();
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void OnPointerClick(const PointerEvent&) override
    {
        if (_interactable && IsActiveAndEnabled()) {
            onClick.Invoke();
        }
    }

private:
    bool _interactable = true;
};

}
