/*
 * Places the tutorial hand on screen and animates it. The tap, battle button, upgrade and deletion
 * animations stop the earlier motion through PointerMotion, work out a position and start a pulse
 * there, while the drag builds a looping sequence of its own in DragSequence. Without pointerRect
 * none of them moves anything. A missing upgrade row, player unit or camera hides the hand, so it
 * does not stay on an outdated spot. OnDisable ends the drag and the hand's other tweens.
 */
#include "game/tutorial/TutorialPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Unit.h"
#include "game/core/NumericConstants.h"
#include "game/core/references/ObjectReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/UpgradeGridManager.h"
#include "game/systems/GrenadeTargetingVisuals.h"
#include "game/tutorial/LoadedUpgradeGrid.h"
#include "game/tutorial/PointerMotion.h"
#include "game/ui/UpgradeContainer.h"

namespace Tutorial {
namespace {

// Index into pointerSprites; UseSprite ignores it when the list holds fewer than two sprites.
constexpr std::size_t PressingHand = 1;
constexpr float DragScale = 1.2f;
constexpr float DragScaleSeconds = 0.5f;

// Prefers the RectTransform's position and falls back to the plain transform for objects that have
// none.
Engine::Vector3 ScreenPositionOf(const Engine::GameObject& object)
{
    if (const auto* rect = object.GetComponent<Engine::RectTransform>()) {
        return rect->Position();
    }
    return object.GetTransform().Position();
}

}

// Without a hand the offset is zero, so callers can add it unconditionally.
Engine::Vector2 TutorialPointer::GetScaledPointerOffset() const
{
    const Engine::RectTransform* hand = pointerRect.Get();
    return hand != nullptr ? PointerMotion::ScaledOffset(*hand) : Engine::Vector2{};
}

// An index beyond the list keeps the present sprite, so a short pointerSprites list changes the
// look but not the motion.
void TutorialPointer::UseSprite(std::size_t index)
{
    Engine::Image* image = pointerImage.Get();
    if (image != nullptr && index < pointerSprites.size()) {
        image->SetSprite(pointerSprites[index]);
    }
}

void TutorialPointer::Hide()
{
    Object().SetActive(false);
}

void TutorialPointer::ShowClickAnimation(Engine::Vector2 position)
{
    Engine::RectTransform* hand = pointerRect.Get();
    if (hand == nullptr) {
        return;
    }
    PointerMotion::Stop(*hand);
    UseSprite(0);
    hand->SetPosition({position.x, position.y, 0.0f});
    PointerMotion::Pulse(*hand, clickAnimationDuration, true);
}

void TutorialPointer::PointToBattleButton()
{
    Engine::RectTransform* hand = pointerRect.Get();
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    const Engine::Button* battle = objects != nullptr ? objects->battleButton.Get() : nullptr;
    if (hand == nullptr || battle == nullptr) {
        return;
    }
    PointerMotion::Stop(*hand);
    // For an empty list size() - 1 would wrap around to the largest index.
    if (!pointerSprites.empty()) {
        UseSprite(pointerSprites.size() - 1);
    }
    const Engine::Vector3 button = ScreenPositionOf(battle->Object());
    // The shift grows with the button's own x: a button at x 500 puts the hand at 500 + 200 = 700,
    // at the same height.
    hand->SetPosition({button.x + button.x / 2.5f, button.y, 0.0f});
    PointerMotion::Pulse(*hand, clickAnimationDuration, true);
}

void TutorialPointer::ShowUpgradeButtonAnimation()
{
    Engine::RectTransform* hand = pointerRect.Get();
    if (hand == nullptr) {
        return;
    }
    // The earlier motion stops before the row is looked up, so it has ended on the hiding path
    // too.
    PointerMotion::Stop(*hand);
    const Managers::UpgradeGridManager* grid = LoadedUpgradeGrid::Find();
    // The size must exceed TaughtRow for the index to exist; a row whose handle no longer resolves
    // also counts as missing.
    const UI::UpgradeContainer* row = grid != nullptr && grid->allContainers.size() > LoadedUpgradeGrid::TaughtRow
                                          ? grid->allContainers[LoadedUpgradeGrid::TaughtRow].Get()
                                          : nullptr;
    if (row == nullptr) {
        Hide();
        return;
    }
    UseSprite(PressingHand);
    const Engine::Vector2 offset = GetScaledPointerOffset();
    const Engine::Vector3 target = ScreenPositionOf(row->Object());
    // The hand sits right of and below the row for a positive offset: with the row at (100, 200)
    // and an offset of (10, 20) it lands on (112, 184).
    hand->SetPosition({target.x + 1.2f * offset.x, target.y - 0.8f * offset.y, 0.0f});
    PointerMotion::Pulse(*hand, clickAnimationDuration, true);
}

void TutorialPointer::ShowDeletionAnimation()
{
    Engine::RectTransform* hand = pointerRect.Get();
    const Managers::BattleManager* battle = Managers::BattleManager::Instance();
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    const Engine::Camera* camera = objects != nullptr ? objects->mainCamera.Get() : nullptr;
    if (hand == nullptr) {
        return;
    }
    PointerMotion::Stop(*hand);
    if (battle == nullptr || battle->playerUnits.empty() || camera == nullptr) {
        Hide();
        return;
    }
    // The list is known to be non-empty here, so there is at least one unit to pick.
    const int pick = Engine::Random::Range(0, static_cast<int>(battle->playerUnits.size()));
    const Characters::Unit* unit = battle->playerUnits[static_cast<std::size_t>(pick)];
    // Units stand in the world while the hand is placed in screen coordinates, so the position
    // goes through the camera first.
    const Engine::Vector2 screen = camera->WorldToScreenPoint(unit->GetTransform().Position());
    const Engine::Vector2 offset = GetScaledPointerOffset();
    PointerMotion::MoveThenPulse(*hand, {screen.x, screen.y + offset.y, 0.0f}, DeletionMoveSeconds, clickAnimationDuration);
}

void TutorialPointer::ShowDragAnimation(Engine::Vector2 startPosition, Engine::Vector2 endPosition, Engine::Vector2 actualPos)
{
    Engine::RectTransform* hand = pointerRect.Get();
    if (hand == nullptr) {
        return;
    }
    const Core::ObjectReferences* objects = Core::ObjectReferences::Instance();
    const Engine::GameObject* hero = objects != nullptr ? objects->hero.Get() : nullptr;
    if (Systems::GrenadeTargetingVisuals* preview = Systems::GrenadeTargetingVisuals::Instance(); preview != nullptr && hero != nullptr) {
        preview->ShowTargeting(hero->GetTransform().Position(), {actualPos.x, actualPos.y, 0.0f},
                               Core::NumericConstants::GrenadeExplosionRadius, false);
    }
    UseSprite(PressingHand);
    // A drag cut off midway can leave the hand enlarged, so each new one starts from normal size.
    hand->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    const Engine::Vector2 offset = GetScaledPointerOffset();
    hand->SetPosition({startPosition.x + offset.x, startPosition.y - 1.2f * offset.y, 0.0f});
    // The earlier sequence must be gone before DragSequence is overwritten, or two endless drags
    // would move the same hand.
    DragSequence.Kill();
    const Engine::Handle<Engine::RectTransform> moved(hand);
    const Engine::Vector3 end{endPosition.x, endPosition.y, 0.0f};
    // The tween holds a handle because it can outlast the hand. Once the hand is gone, the getter
    // answers with the end point and the setter does nothing.
    auto move = Engine::Tweens::To([moved, end] { return moved ? moved->Position() : end; },
                                   [moved](Engine::Vector3 position) {
                                       if (Engine::RectTransform* rect = moved.Get()) {
                                           rect->SetPosition(position);
                                       }
                                   },
                                   end, dragAnimationDuration)
                    .SetEase(Engine::Ease::InOutQuad)
                    .SetTarget(*hand);
    // The move and the growth to 1.2 start together, and the shrink follows the move. With the
    // default 1 s drag a pass takes 1 + 0.5 = 1.5 s, then plays backwards, over and over. Unscaled
    // time keeps it running while game time is paused.
    DragSequence = Engine::Tweens::CreateSequence()
                       .Append(move)
                       .Join(Engine::Tweens::Scale(hand->GetTransform(), DragScale, DragScaleSeconds).SetEase(Engine::Ease::OutQuad))
                       .Append(Engine::Tweens::Scale(hand->GetTransform(), 1.0f, DragScaleSeconds).SetEase(Engine::Ease::InQuad))
                       .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
                       .SetUnscaledTime()
                       .SetTarget(*hand);
}

void TutorialPointer::OnDisable()
{
    DragSequence.Kill();
    if (Engine::RectTransform* hand = pointerRect.Get()) {
        Engine::Tweens::Kill(*hand);
    }
}

}
