/*
 * Gates a button's click event and tint on one interactability test, made afresh at each call so
 * that a change on the button or an ancestor needs no notification.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

bool Button::IsInteractable() const
{
    if (!_interactable || !IsActiveAndEnabled()) {
        return false;
    }
    for (const GameObject* object = &Object(); object != nullptr; object = object->Parent()) {
        for (const CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
            // An inactive or disabled group is ignored; one active blocking group anywhere up to
            // the root is enough.
            if (group->IsActiveAndEnabled() && !group->interactable) {
                return false;
            }
        }
    }
    return true;
}

Graphic* Button::TargetGraphic() const
{
    if (Graphic* target = targetGraphic.Get()) {
        return target;
    }
    // Reached when the handle yields nothing; the result can still be null.
    return GetComponent<Graphic>();
}

Color Button::CurrentTint() const
{
    if (!IsInteractable()) {
        return disabledColor;
    }
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->IsPressing(*this) ? pressedColor : normalColor;
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnDestroy()
{
    onClick._scene.Clear();
    onClick._code.Clear();
}

}
