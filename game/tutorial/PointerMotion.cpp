/*
 * Provides stateless helpers that tween a pointer hand passed in by the caller. MoveThenPulse
 * hands over to Pulse on arrival, and Pulse repeats until the hand's tweens are killed, as Stop
 * does.
 */
#include "game/tutorial/PointerMotion.h"

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tutorial {

Engine::Vector2 PointerMotion::ScaledOffset(const Engine::RectTransform& hand)
{
    const Engine::Canvas* canvas = hand.GetCanvas();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    return {hand.sizeDelta.x * scale, hand.sizeDelta.y * scale};
}

void PointerMotion::Stop(Engine::RectTransform& hand)
{
    Engine::Tweens::Kill(hand);
    // Killing a pulse midway leaves the hand enlarged, so the scale is reset by hand.
    hand.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void PointerMotion::Pulse(Engine::RectTransform& hand, float clickAnimationDuration, bool unscaled)
{
    // Each leg takes half the duration, so a duration of 1 second grows the hand for 0.5 and
    // shrinks it for 0.5.
    Engine::Tweens::Scale(hand.GetTransform(), PulseScale, clickAnimationDuration * 0.5f)
        .SetEase(Engine::Ease::OutQuad)
        .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
        .SetUnscaledTime(unscaled);
}

void PointerMotion::MoveThenPulse(Engine::RectTransform& hand, Engine::Vector3 screenPoint, float seconds, float clickAnimationDuration)
{
    // The callbacks run later and may outlive the hand, so they hold a handle and check it at each
    // use.
    const Engine::Handle<Engine::RectTransform> moved(&hand);
    // This tween is built from plain callbacks; SetTarget ties it to the hand so that Kill on the
    // hand can find it.
    Engine::Tweens::To([moved, screenPoint] { return moved ? moved->Position() : screenPoint; },
                       [moved](Engine::Vector3 position) {
                           if (Engine::RectTransform* rect = moved.Get()) {
                               rect->SetPosition(position);
                           }
                       },
                       screenPoint, seconds)
        .SetEase(Engine::Ease::OutQuad)
        .SetTarget(hand)
        .OnComplete([moved, clickAnimationDuration] {
            if (Engine::RectTransform* rect = moved.Get()) {
                Pulse(*rect, clickAnimationDuration, false);
            }
        });
}

}
