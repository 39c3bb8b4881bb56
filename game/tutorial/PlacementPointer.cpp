/*
 * Moves a hand and a row of ghost units along as units are placed. The tutorial manager passes its
 * running unit index to ShowPlacementAnimation, which switches the ghosts and places the hand
 * through ShowClickAnimation.
 */
#include "game/tutorial/PlacementPointer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/PointerMotion.h"

namespace Tutorial {

Engine::Vector2 PlacementPointer::GetScaledPointerOffset() const
{
    const Engine::RectTransform* hand = pointerRect.Get();
    return hand != nullptr ? PointerMotion::ScaledOffset(*hand) : Engine::Vector2{};
}

void PlacementPointer::ShowGhost(int index, bool shown)
{
    // Indexes outside the list are ignored, so callers can pass index - 1 without checking it.
    if (index < 0 || index >= static_cast<int>(dummyUnits.size())) {
        return;
    }
    if (Engine::RectTransform* ghost = dummyUnits[static_cast<std::size_t>(index)].Get()) {
        ghost->Object().SetActive(shown);
    }
}

void PlacementPointer::ShowPlacementAnimation(int index, bool isFirstDummyUnit)
{
    // The hand is left alone here; the tutorial manager hides it right after this call.
    if (isFirstDummyUnit) {
        ShowGhost(0, false);
        return;
    }
    Engine::RectTransform* hand = pointerRect.Get();
    if (index < 0 || index >= static_cast<int>(dummyUnits.size())) {
        if (hand != nullptr) {
            hand->Object().SetActive(false);
        }
        // With three ghosts, index 3 hides the hand and ghost 2.
        ShowGhost(index - 1, false);
        return;
    }
    ShowGhost(index, true);
    if (index > 0) {
        ShowGhost(index - 1, false);
    }
    const Engine::RectTransform* ghost = dummyUnits[static_cast<std::size_t>(index)].Get();
    if (hand == nullptr || ghost == nullptr) {
        return;
    }
    hand->Object().SetActive(true);
    const Engine::Vector3 at = ghost->Position();
    ShowClickAnimation({at.x, at.y});
}

void PlacementPointer::ShowClickAnimation(Engine::Vector2 position)
{
    Engine::RectTransform* hand = pointerRect.Get();
    if (hand == nullptr) {
        return;
    }
    // A tween still running on the hand could overwrite the scale and position set below.
    Engine::Tweens::Kill(*hand);
    hand->GetTransform().SetLocalScale({HandScale, HandScale, HandScale});
    const Engine::Vector2 offset = GetScaledPointerOffset();
    // The offset places the hand beside the point: with a scaled size of 100 x 100, the point
    // (200, 300) puts it at (265, 285).
    hand->SetPosition({position.x + 0.65f * offset.x, position.y - 0.15f * offset.y, 0.0f});
}

void PlacementPointer::OnDisable()
{
    if (Engine::RectTransform* hand = pointerRect.Get()) {
        Engine::Tweens::Kill(*hand);
    }
}

}
