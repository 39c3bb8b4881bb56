#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandler.h"

#include <cstddef>
#include <functional>

namespace Engine {

class Graphic;

// A clickable element. Listeners bound by the scene are kept apart from those added by code, so that
// code can remove all of its own (RemoveAllListeners) without touching the scene's.
class Button : public Component, public PointerHandler {
public:
    class ClickEvent {
    public:
        SubscriptionId AddListener(std::function<void()> listener) { return _code.Subscribe(std::move(listener)); }
        void RemoveListener(SubscriptionId id) { _code.Unsubscribe(id); }
        void RemoveAllListeners() { _code.Clear(); }
        SubscriptionId AddSceneListener(std::function<void()> listener)
        {
            return _scene.Subscribe(std::move(listener));
        }
        [[nodiscard]] std::size_t ListenerCount() const { return _code.SubscriberCount(); }
        void Invoke() const
        {
            _scene.Raise();
            _code.Raise();
        }

    private:
        friend class Button;

        Event<> _scene;
        Event<> _code;
    };

    ClickEvent onClick;

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, enabled on an active object and under no canvas group that is not interactable.
    [[nodiscard]] bool IsInteractable() const;

    // Tints of the target graphic, multiplied with its own colour when drawn.
    Color normalColor = Color::White();
    // While the pointer that will click the button is down on it, so that a press shows at once.
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic tinted; the graphic on the button's own object when unset.
    Handle<Graphic> targetGraphic;
    [[nodiscard]] Graphic* TargetGraphic() const;
    [[nodiscard]] Color CurrentTint() const;

    // A click on a button that is not interactable is swallowed: neither it nor anything below it hears it.
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDestroy() override;

private:
    bool _interactable = true;
};

}
